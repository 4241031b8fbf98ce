#include "gameplay/look/MotoDecals.h"

#include "data/MotosData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

void MotoDecals::ApplyDecals(const MotosData*) {}
void MotoDecals::PreviewDecal(bool, int) {}
void MotoDecals::Show(int) {}
void MotoDecals::Hide() {}
