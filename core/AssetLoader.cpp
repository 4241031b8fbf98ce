#include "core/AssetLoader.h"

#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <unordered_set>

AssetLoader::AssetLoader() = default;

// Nothing goes back to the store here: the loader outlives the game's use of it, and a harness that
// drops it has already dropped the engine whose store held the references.
AssetLoader::~AssetLoader() = default;

eng::AssetStore& AssetLoader::Store() { return eng::Engine::Current().Assets(); }

AssetLoader::RecordPtr AssetLoader::Find(const Records& records, const std::string& key) {
    auto it = records.find(key);
    return it == records.end() ? nullptr : it->second;
}

uint32_t AssetLoader::Count(const std::string& key) const {
    RecordPtr r = Find(resDic, key);
    return r ? r->count : 0;
}

uint32_t AssetLoader::ListCount(const std::string& key) const {
    RecordPtr r = Find(listDic, key);
    return r ? r->count : 0;
}

void AssetLoader::Join(AssetHandleRecord& record, std::function<void()> loaded, Failed failed) {
    ++record.count;
    if (record.done)
        loaded();
    else
        record.waiters.push_back({std::move(loaded), std::move(failed)});
}

void AssetLoader::Finish(Records& records, const std::string& key, const RecordPtr& record, bool succeeded,
                         const std::string& error) {
    auto waiters = std::move(record->waiters);
    record->waiters.clear();
    if (!succeeded) {
        // The store has dropped the failed entry with its references, so a later load starts afresh.
        auto it = records.find(key);
        if (it != records.end() && it->second == record) records.erase(it);
        eng::Log::Error("AssetLoader", "资源加载失败{} ({})", key, error);
        for (auto& w : waiters)
            if (w.failed) w.failed();
        return;
    }
    record->done = true;
    if (record->count == 0) {
        // Every user let go while it loaded.
        auto it = records.find(key);
        if (it != records.end() && it->second == record) records.erase(it);
        if (record->release) record->release();
        return;
    }
    for (auto& w : waiters) w.loaded();
}

void AssetLoader::ReleaseKey(Records& records, const std::string& key) {
    auto it = records.find(key);
    if (it == records.end()) return;
    RecordPtr record = it->second;
    if (record->count == 0) return;  // already let go, waiting for its load to finish
    if (--record->count > 0) return;
    if (!record->done) {
        // Nobody waits any more; the completion releases it.
        record->waiters.clear();
        return;
    }
    records.erase(it);
    if (record->release) record->release();
}

std::vector<std::string> AssetLoader::ResolveKeys(const std::vector<std::string>& keys, std::type_index type) const {
    eng::AssetStore& store = Store();
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    auto add = [&](const std::string& a) {
        if (seen.insert(a).second) out.push_back(a);
    };
    for (const std::string& key : keys) {
        if (!store.Resolve(key, type).empty()) {
            add(key);
            continue;
        }
        std::vector<std::string> folder = store.List(key, type);
        if (folder.empty()) {
            add(key);  // neither an asset nor a folder of them: its load fails with the store's message
            continue;
        }
        for (const std::string& a : folder) add(a);
    }
    return out;
}

eng::GameObject* AssetLoader::Instantiate(std::string_view address, eng::Transform* parent) {
    std::string error;
    std::shared_ptr<eng::Template> tpl = Store().LoadNow<eng::Template>(address, &error);
    if (!tpl) return nullptr;  // the store logged the failure and dropped the reference
    eng::GameObject* object = eng::Instantiate(*tpl, parent, &error);
    if (!object) {
        Store().Release<eng::Template>(address);
        return nullptr;
    }
    TrackInstance(object, std::string(address));
    return object;
}

void AssetLoader::InstantiateWithCallbacks(std::string_view address, eng::Transform* parent,
                                           std::function<void(eng::GameObject*)> onLoaded, Failed onFailed) {
    eng::AssetHandle<eng::Template> handle = Store().LoadAsync<eng::Template>(address);
    std::weak_ptr<int> alive = lifetime;
    handle.OnCompleted([this, alive, addr = std::string(address), parentRef = eng::Ref<eng::Transform>(parent),
                        hadParent = parent != nullptr, onLoaded = std::move(onLoaded),
                        onFailed = std::move(onFailed)](eng::AssetOp<eng::Template>& op) {
        if (!op.Succeeded()) {
            eng::Log::Error("AssetLoader", "资源加载失败{} ({})", addr, op.Error());
            if (onFailed) onFailed();
            return;
        }
        eng::Transform* under = parentRef.Get();
        eng::GameObject* object = nullptr;
        if (alive.expired()) {
            // The loader went away while this was in flight; nobody tracks an instance now.
        } else if (hadParent && !under) {
            eng::Log::Warning("AssetLoader", "'{}' not built: its parent was destroyed while it loaded", addr);
        } else {
            std::string error;
            object = eng::Instantiate(*op.Result(), under, &error);
        }
        if (!object) {
            Store().Release<eng::Template>(addr);
            if (onFailed) onFailed();
            return;
        }
        TrackInstance(object, addr);
        if (onLoaded) onLoaded(object);
    });
}

void AssetLoader::InstantiateAsync(std::string_view address, eng::Transform* parent,
                                   std::function<void(eng::GameObject*)> onDone) {
    InstantiateWithCallbacks(address, parent, onDone, [onDone] {
        if (onDone) onDone(nullptr);
    });
}

void AssetLoader::TrackInstance(eng::GameObject* object, std::string address) {
    if (instances.size() >= pruneAt) PruneInstances();
    instances[object->InstanceId()] = TrackedInstance{eng::Ref<eng::GameObject>(object), std::move(address)};
}

// Instances destroyed some other way (with their scene, by their owner) still hold a template
// reference; hand those back now and then.
void AssetLoader::PruneInstances() {
    for (auto it = instances.begin(); it != instances.end();) {
        if (it->second.object) {
            ++it;
            continue;
        }
        Store().Release<eng::Template>(it->second.address);
        it = instances.erase(it);
    }
    pruneAt = std::max<size_t>(64, instances.size() * 2);
}

void AssetLoader::ReleaseInstance(eng::GameObject* object) {
    if (!object) return;
    auto it = instances.find(object->InstanceId());
    if (it != instances.end()) {
        Store().Release<eng::Template>(it->second.address);
        instances.erase(it);
    } else if (!eng::IsTemplateInstance(object)) {
        eng::Log::Warning("AssetLoader", "aa 没有关联，强制删除对象 {} (GameObject)", object->name());
    }
    eng::ForgetTemplateInstance(object);
    eng::Destroy(object);
}

eng::SceneLoadHandle AssetLoader::LoadSceneAsync(std::string_view address, eng::LoadSceneMode mode, bool activateOnLoad) {
    return eng::SceneLoading::LoadAsync(address, mode, activateOnLoad);
}

void AssetLoader::UnloadScene(eng::SceneLoadHandle& handle) {
    eng::Scene* scene = handle && handle->IsDone() && !handle->Failed() ? handle->LoadedScene() : nullptr;
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    // The scene may have gone with a later single load; only a scene still loaded is unloaded.
    bool loaded = scene && std::any_of(scenes.Scenes().begin(), scenes.Scenes().end(),
                                       [scene](const std::unique_ptr<eng::Scene>& s) { return s.get() == scene; });
    if (!loaded) {
        eng::Log::Info("AssetLoader", "无法卸载场景");
        return;
    }
    scenes.UnloadScene(scene);
    handle.reset();
}

void AssetLoader::ReleaseAll() {
    for (Records* dic : {&resDic, &listDic}) {
        Records records = std::move(*dic);
        dic->clear();
        for (auto& [key, record] : records) {
            record->waiters.clear();
            if (record->release) record->release();
        }
    }
    auto tracked = std::move(instances);
    instances.clear();
    for (auto& [id, instance] : tracked) Store().Release<eng::Template>(instance.address);
}
