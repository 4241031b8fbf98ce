#pragma once
// Assets by address through the engine's store, with a cache in front: one entry per address and
// type (key "address_Type"), counted per user, released to the store when the last user releases.
// A second load of an entry still in flight shares it; a failed load logs once and calls every
// waiting caller's failure path; a release while the load is in flight keeps the entry until the
// load completes and then releases it (calling nobody).
//
//   AssetLoader::Instance().LoadAsync<eng::JsonAsset>("config/SORes/ComConstant",
//       [this](const eng::AssetHandle<eng::JsonAsset>& h) { Apply(*h.Get()); });
//   ...
//   AssetLoader::Instance().Release<eng::JsonAsset>("config/SORes/ComConstant");

#include "core/AssetHandleRecord.h"
#include "core/Singleton.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/SceneLoading.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
struct Template;
}

class AssetLoader : public Singleton<AssetLoader> {
public:
    template <class T>
    using Loaded = std::function<void(const eng::AssetHandle<T>&)>;
    template <class T>
    using EachLoaded = std::function<void(const std::shared_ptr<T>&)>;
    template <class T>
    using AllLoaded = std::function<void(const std::vector<std::shared_ptr<T>>&)>;
    using Failed = std::function<void()>;

    template <class T>
    static std::string CacheKey(std::string_view address) {
        std::string key(address);
        key += '_';
        key += eng::ShortTypeName<T>();
        return key;
    }
    template <class T>
    static std::string ListKey(const std::vector<std::string>& keys) {
        std::string key;
        for (const std::string& k : keys) {
            key += k;
            key += '_';
        }
        key += eng::ShortTypeName<T>();
        return key;
    }

    // One asset, cached and counted. onLoaded gets the completed handle; onFailed runs instead when
    // the load fails (that call holds no reference, so it must not be released).
    template <class T>
    void LoadAsync(std::string_view address, Loaded<T> onLoaded, Failed onFailed = {});
    template <class T>
    void Release(std::string_view address) {
        ReleaseKey(resDic, CacheKey<T>(address));
    }

    // Every asset any key names (an address, or a folder of assets of T), merged in key order
    // without repeats, cached and counted under the list key. onEachLoaded runs per asset of the
    // first load as it arrives; onAllLoaded gets the results.
    template <class T>
    void LoadAssets(EachLoaded<T> onEachLoaded, AllLoaded<T> onAllLoaded, const std::vector<std::string>& keys,
                    Failed onFailed = {});
    template <class T>
    void ReleaseAssets(const std::vector<std::string>& keys) {
        ReleaseKey(listDic, ListKey<T>(keys));
    }

    // Builds the template at address under parent now (local placement); null on failure (logged).
    eng::GameObject* Instantiate(std::string_view address, eng::Transform* parent = nullptr);
    // Builds it once the template has loaded; a parent destroyed meanwhile counts as a failure.
    void InstantiateWithCallbacks(std::string_view address, eng::Transform* parent,
                                  std::function<void(eng::GameObject*)> onLoaded, Failed onFailed);
    // As above; onDone gets null on failure.
    void InstantiateAsync(std::string_view address, eng::Transform* parent, std::function<void(eng::GameObject*)> onDone);
    // Destroys an object made here and hands its template reference back. An object that the asset
    // system did not make is destroyed after a warning.
    void ReleaseInstance(eng::GameObject* object);

    // Starts a scene load; the handle tells progress and the outcome. With activateOnLoad false the
    // scene is read and then held at progress 0.9 (handle->IsHeld()) until the caller calls
    // handle->AllowActivation(); only then does it replace or join the loaded scenes and complete.
    // SceneLoader::LoadScene hands its handle out through onHeld for the same purpose.
    eng::SceneLoadHandle LoadSceneAsync(std::string_view address, eng::LoadSceneMode mode, bool activateOnLoad);
    // Unloads the scene of a completed load and clears the handle.
    void UnloadScene(eng::SceneLoadHandle& handle);

    // Releases every cached entry and every tracked instance's template reference.
    void ReleaseAll();
    // Hands back the template references of instances destroyed some other way (with their scene,
    // by their owner); the store frees whatever nothing references then.
    void UnloadUnusedAssets() { PruneInstances(); }

    // Introspection for tests and tools. A single load and a list load may share a key text
    // ("a_T" for LoadAsync("a") and LoadAssets({"a"})); they are kept apart, and Count answers
    // the single entry, ListCount the list entry.
    bool IsCached(const std::string& key) const { return resDic.count(key) > 0 || listDic.count(key) > 0; }
    uint32_t Count(const std::string& key) const;
    uint32_t ListCount(const std::string& key) const;
    size_t EntryCount() const { return resDic.size() + listDic.size(); }

    ~AssetLoader();

private:
    friend class Singleton<AssetLoader>;
    AssetLoader();

    using RecordPtr = std::shared_ptr<AssetHandleRecord>;
    using Records = std::unordered_map<std::string, RecordPtr>;

    static eng::AssetStore& Store();
    static RecordPtr Find(const Records& records, const std::string& key);
    // A cached entry gains a user; with a completed load loaded() runs now, else the pair waits.
    void Join(AssetHandleRecord& record, std::function<void()> loaded, Failed failed);
    void Finish(Records& records, const std::string& key, const RecordPtr& record, bool succeeded, const std::string& error);
    void ReleaseKey(Records& records, const std::string& key);
    std::vector<std::string> ResolveKeys(const std::vector<std::string>& keys, std::type_index type) const;

    void TrackInstance(eng::GameObject* object, std::string address);
    void PruneInstances();

    Records resDic;   // single loads
    Records listDic;  // list loads, apart: their key texts can equal a single load's
    struct TrackedInstance {
        eng::Ref<eng::GameObject> object;
        std::string address;
    };
    std::unordered_map<uint64_t, TrackedInstance> instances;
    size_t pruneAt = 64;
    // Completions that arrive after this loader is gone find it expired.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

template <class T>
void AssetLoader::LoadAsync(std::string_view address, Loaded<T> onLoaded, Failed onFailed) {
    std::string key = CacheKey<T>(address);
    if (RecordPtr record = Find(resDic, key)) {
        auto handle = std::any_cast<eng::AssetHandle<T>>(record->handle);
        Join(*record, [onLoaded = std::move(onLoaded), handle] { if (onLoaded) onLoaded(handle); }, std::move(onFailed));
        return;
    }
    auto record = std::make_shared<AssetHandleRecord>();
    eng::AssetHandle<T> handle = Store().LoadAsync<T>(address);
    record->handle = handle;
    record->release = [addr = std::string(address)] { Store().Release<T>(addr); };
    record->waiters.push_back({[onLoaded = std::move(onLoaded), handle] { if (onLoaded) onLoaded(handle); },
                               std::move(onFailed)});
    resDic[key] = record;
    std::weak_ptr<AssetHandleRecord> weak = record;
    handle.OnCompleted([this, weak, key](eng::AssetOp<T>& op) {
        if (RecordPtr r = weak.lock()) Finish(resDic, key, r, op.Succeeded(), op.Error());
    });
}

template <class T>
void AssetLoader::LoadAssets(EachLoaded<T> onEachLoaded, AllLoaded<T> onAllLoaded, const std::vector<std::string>& keys,
                             Failed onFailed) {
    std::string key = ListKey<T>(keys);
    auto deliver = [onAllLoaded](const std::vector<eng::AssetHandle<T>>& handles) {
        if (!onAllLoaded) return;
        std::vector<std::shared_ptr<T>> results;
        results.reserve(handles.size());
        for (const auto& h : handles) results.push_back(h.Shared());
        onAllLoaded(results);
    };
    if (RecordPtr record = Find(listDic, key)) {
        auto handles = std::any_cast<std::vector<eng::AssetHandle<T>>>(record->handle);
        Join(*record, [deliver, handles] { deliver(handles); }, std::move(onFailed));
        eng::Log::Info("AssetLoader", "AA LOAD: {},{}", key, record->count);
        return;
    }
    std::vector<std::string> addresses = ResolveKeys(keys, typeid(T));
    auto record = std::make_shared<AssetHandleRecord>();
    std::vector<eng::AssetHandle<T>> handles;
    handles.reserve(addresses.size());
    for (const std::string& a : addresses) handles.push_back(Store().LoadAsync<T>(a));
    record->handle = handles;
    // A failed part leaves the store at once and holds no reference; every other part does (the
    // store frees a part released in flight once it arrives).
    auto failedParts = std::make_shared<std::vector<bool>>(addresses.size(), false);
    record->release = [addresses, failedParts] {
        for (size_t i = 0; i < addresses.size(); ++i)
            if (!(*failedParts)[i]) Store().Release<T>(addresses[i]);
    };
    record->waiters.push_back({[deliver, handles] { deliver(handles); }, std::move(onFailed)});
    listDic[key] = record;
    if (handles.empty()) {
        Finish(listDic, key, record, false, "no asset matches the keys");
        return;
    }
    // Each part reports as it arrives; the last one decides the whole load.
    auto left = std::make_shared<size_t>(handles.size());
    auto anyFailed = std::make_shared<std::string>();
    std::weak_ptr<AssetHandleRecord> weak = record;
    for (size_t i = 0; i < handles.size(); ++i) {
        handles[i].OnCompleted([this, weak, key, i, failedParts, left, anyFailed, onEachLoaded](eng::AssetOp<T>& op) {
            if (!op.Succeeded()) (*failedParts)[i] = true;
            RecordPtr r = weak.lock();
            if (!r) return;
            if (op.Succeeded()) {
                if (onEachLoaded) onEachLoaded(op.Result());
            } else if (anyFailed->empty()) {
                *anyFailed = op.Address() + ": " + op.Error();
            }
            if (--*left > 0) return;
            if (!anyFailed->empty() && r->release) r->release();
            Finish(listDic, key, r, anyFailed->empty(), *anyFailed);
        });
    }
}
