#include "core/ScaleSelf.h"

#include "engine/scene/Transform.h"

void ScaleSelf::Awake() { originalScale = transform().localScale(); }

void ScaleSelf::OnEnable() {
    if (autoPlay) Play();
}

void ScaleSelf::OnDisable() { Stop(); }

void ScaleSelf::Play() {
    if (playing) return;
    playing = true;
    tween.Kill();
    transform().SetLocalScale(originalScale);
    tween = eng::Tween::Scale(transform(), target, duration).SetLoops(-1, loopType).SetEase(ease);
}

void ScaleSelf::Stop() {
    playing = false;
    tween.Kill();
    tween = {};
}
