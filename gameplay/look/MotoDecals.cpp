/*
 * Picks a decal row, loads its texture asynchronously and puts it on the surface. Every show or
 * hide request that gets past the skip check raises a counter, and a load callback compares its
 * own number with it, so a slow load cannot replace a newer choice. Each kept texture's address is
 * remembered so it can be released once, when replaced or on destroy.
 */
#include "gameplay/look/MotoDecals.h"

#include "core/AssetLoader.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotoDecalsExcelData.h"
#include "data/MotosData.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "screens/MeshDecal.h"

namespace {
const MotoDecalsExcelItem* DecalRow(int index) {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    const MotoDecalsExcelData* table = config ? config->motoDecalsExcelData.get() : nullptr;
    if (!table || index < 0 || index >= table->Count()) return nullptr;
    return &table->items[static_cast<size_t>(index)];
}
}  // namespace

void MotoDecals::ApplyDecals(const MotosData* record) {
    // Only the first decal of the record is used, and -1 there means none.
    if (!record || !mrs_1 || record->decals.empty() || record->decals[0] == -1) {
        // Raising the counter makes a load still under way drop its result instead of showing the
        // surface again.
        ++request;
        Hide();
        return;
    }
    Show(record->decals[0]);
}

void MotoDecals::PreviewDecal(bool skip, int index) {
    // Skipping leaves both the shown decal and a pending load as they are.
    if (skip) return;
    if (index == -1 || !mrs_1) {
        ++request;
        Hide();
        return;
    }
    Show(index);
}

void MotoDecals::Hide() {
    // Hiding keeps the texture held; the next Apply or OnDestroy releases it.
    if (eng::MeshRenderer* surface = mrs_1.Get()) surface->gameObject().SetActive(false);
}

void MotoDecals::Show(int index) {
    const uint64_t mine = ++request;
    const MotoDecalsExcelItem* row = DecalRow(index);
    if (!row || row->img.empty()) {
        eng::Log::Warning("Look", "MotoDecals on '{}': no decal row {}; the decal is hidden", name(), index);
        Hide();
        return;
    }
    const std::string address = row->img;
    eng::Ref<MotoDecals> self = this;
    AssetLoader::Instance().LoadAsync<eng::Texture>(
        address,
        [self, mine, address](const eng::AssetHandle<eng::Texture>& handle) {
            MotoDecals* decals = self.Get();
            if (!decals || decals->request != mine) {
                // A later request (or none) wins; this texture is not kept.
                AssetLoader::Instance().Release<eng::Texture>(address);
                return;
            }
            decals->Apply(handle.Shared(), address);
        },
        [self, mine, address] {
            MotoDecals* decals = self.Get();
            if (decals && decals->request == mine) decals->Hide();
        });
}

void MotoDecals::Apply(std::shared_ptr<eng::Texture> texture, const std::string& address) {
    // The old texture goes only now that the new one has arrived, so the old decal stays visible
    // during loading.
    if (!heldAddress.empty()) AssetLoader::Instance().Release<eng::Texture>(heldAddress);
    held = std::move(texture);
    heldAddress = address;
    eng::MeshRenderer* surface = mrs_1.Get();
    if (!surface) return;
    surface->gameObject().SetActive(true);
    surface->SetPropertyTexture("_MainTex", held);
    if (MeshDecal* decal = surface->GetComponent<MeshDecal>()) decal->Project();
}

void MotoDecals::OnDestroy() {
    // A load that finishes after this finds a different number and releases its texture.
    ++request;
    if (!heldAddress.empty()) AssetLoader::Instance().Release<eng::Texture>(heldAddress);
    heldAddress.clear();
    held.reset();
}
