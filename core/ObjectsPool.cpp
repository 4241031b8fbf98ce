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
    while (!freeQueue.empty()) {
        eng::GameObject* object = freeQueue.front().Get();
        freeQueue.pop_front();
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
    bool queued = std::any_of(freeQueue.begin(), freeQueue.end(), [object](const eng::Ref<eng::GameObject>& r) { return r == object; });
    if (!queued) freeQueue.emplace_back(object);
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
