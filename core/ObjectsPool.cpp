#include "core/ObjectsPool.h"

#include "core/PooledObject.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

void ObjectsPool::Init() {
    for (int i = 0; i < initSize; ++i) {
        eng::GameObject* object = Create();
        if (!object) return;
        object->SetActive(false);
        freeQueue.emplace_back(object);
    }
}

bool ObjectsPool::EnsureTemplate() {
    if (templateAsset) return true;
    if (templateAddress.empty()) return false;
    templateAsset = eng::Engine::Current().Assets().LoadNow<eng::Template>(templateAddress);
    loadedByAddress = templateAsset != nullptr;
    return loadedByAddress;
}

eng::GameObject* ObjectsPool::Create() {
    if (!EnsureTemplate()) {
        eng::Log::Error("ObjectsPool", "对象池没有==");
        return nullptr;
    }
    eng::GameObject* object = eng::Instantiate(*templateAsset, &transform());
    if (!object) return nullptr;
    object->AddComponent<PooledObject>()->Pool = this;
    return object;
}

eng::GameObject* ObjectsPool::Get() {
    // Instances destroyed from outside while queued are skipped.
    while (freeHead < freeQueue.size()) {
        eng::GameObject* object = freeQueue[freeHead++].Get();
        if (freeHead == freeQueue.size()) {
            freeQueue.clear();
            freeHead = 0;
        }
        if (object && !object->IsDestroying()) {
            object->SetActive(true);
            return object;
        }
    }
    eng::GameObject* object = Create();
    if (object) object->SetActive(true);
    return object;
}

void ObjectsPool::Release(eng::GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    const auto waiting = freeQueue.begin() + std::ptrdiff_t(freeHead);
    if (std::any_of(waiting, freeQueue.end(), [object](const eng::Ref<eng::GameObject>& r) { return r == object; })) return;
    // The taken front is dropped before the vector would grow, so it stays within its high-water mark.
    if (freeHead > 0 && freeQueue.size() == freeQueue.capacity()) {
        freeQueue.erase(freeQueue.begin(), waiting);
        freeHead = 0;
    }
    freeQueue.emplace_back(object);
}

void ObjectsPool::ReturnAll() {
    for (PooledObject* pooled : gameObject().GetComponentsInChildren<PooledObject>(false))
        Release(&pooled->gameObject());
}

void ObjectsPool::OnDestroy() {
    if (loadedByAddress && eng::Engine::Exists()) eng::Engine::Current().Assets().Release<eng::Template>(templateAddress);
    loadedByAddress = false;
    templateAsset.reset();
}
