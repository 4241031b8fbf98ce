/*
 * Holds the records in memory and rewrites the whole set to the preferences store at each save.
 * StartServer loads them, and the calls that read or write records first make sure that this has
 * happened. Callbacks are answered before the call returns. A failed save leaves modify set, and
 * TryAutoUploadSync saves again for as long as it is.
 */
#include "platform/LocalHostCloudArchiveServer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Vorlix {

namespace {
eng::Ref<LocalHostCloudArchiveServer>& Stored() {
    static eng::Ref<LocalHostCloudArchiveServer> instance;
    return instance;
}
}  // namespace

// Creates the server when there is none, so code that only wants to look should ask HasInstance
// first.
LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
    if (LocalHostCloudArchiveServer* server = Stored().Get()) return *server;
    eng::GameObject* object = eng::GameObject::Create("本地云存档模拟");
    auto* server = object->AddComponent<LocalHostCloudArchiveServer>();
    eng::Engine::Current().Scenes().DontDestroyOnLoad(object);
    Stored() = server;
    return *server;
}

bool LocalHostCloudArchiveServer::HasInstance() { return Stored().Get() != nullptr; }

// Each call loads the records afresh from the preferences store and clears modify.
void LocalHostCloudArchiveServer::StartServer(int syncTime) {
    eng::Preferences& prefs = eng::Preferences::Current();
    std::string stored = prefs.GetString(kPrefsKey, "");
    LocalHostCloudArchive::ReadResult read = cloud.FromJson(stored);
    if (read != LocalHostCloudArchive::ReadResult::Whole) {
        if (read == LocalHostCloudArchive::ReadResult::Unreadable)
            eng::Log::Error("Vorlix", "the local cloud save could not be read; starting empty, the old text is kept under {}",
                            kUnreadableKey);
        else
            eng::Log::Error("Vorlix", "parts of the local cloud save could not be read; the rest is kept, the old text under {}",
                            kUnreadableKey);
        // The copy must be made before the next Save overwrites kPrefsKey. There is one such slot,
        // so a later unreadable text replaces this one.
        prefs.SetString(kUnreadableKey, stored);
        if (!prefs.Save()) eng::Log::Error("Vorlix", "the unreadable local cloud save could not be set aside");
    }
    cache.Data = LocalHostCloudArchive::Map(cloud.Data);  // a copy, not the same records
    currentTime = 0;
    autoSyncTime = syncTime <= 0 ? 5.0f : float(syncTime);
    isRunning = true;
    modify = false;
}

void LocalHostCloudArchiveServer::EnsureStarted() {
    if (isRunning) return;
    // Writing before the records are loaded would replace the stored cloud with this one record.
    eng::Log::Warning("Vorlix", "local cloud save used before it was started; starting it now");
    // isRunning is never cleared, so this happens only before the first start, when autoSyncTime
    // still has its default of 30.
    StartServer(int(autoSyncTime));
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version, const std::string& content) {
    EnsureStarted();
    // The version is stored without being compared, so a lower one replaces a higher one. An
    // existing key keeps its place and a new one goes to the end.
    cloud.Data[key] = DataItem{key, version, content};
    modify = false;
    if (!Save()) modify = true;
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&> success,
                                          Action1<const std::string&>) {
    EnsureStarted();
    if (!success) return;
    // Searching with find rather than indexing keeps a mere read from adding a record.
    auto it = cloud.Data.find(key);
    if (it != cloud.Data.end())
        success(CloudArchiveGetDateResult{it->second.Key, it->second.Version, it->second.Content});
    else
        success(CloudArchiveGetDateResult{key, 0, ""});
}

void LocalHostCloudArchiveServer::GetKeys(Action1<const CloudArchiveGetKeysResult&> success, Action1<const std::string&>) {
    EnsureStarted();
    if (!success) return;
    CloudArchiveGetKeysResult result;
    for (const auto& [key, item] : cloud.Data) result.KeyVersion.push_back(ArchiveKeyInfo{key, item.Version});
    success(result);
}

void LocalHostCloudArchiveServer::UploadSync() {
    EnsureStarted();
    modify = !Save();
}

// No start check is needed: modify can only be true after a call that started the server.
void LocalHostCloudArchiveServer::TryAutoUploadSync() {
    if (!modify) return;
    modify = !Save();
}

// The caller must record a failure in modify; this method only reports it.
bool LocalHostCloudArchiveServer::Save() {
    eng::Preferences& prefs = eng::Preferences::Current();
    prefs.SetString(kPrefsKey, cloud.ToJson());
    if (prefs.Save()) return true;
    eng::Log::Error("Vorlix", "the local cloud save could not be written; it is kept for the next save");
    return false;
}

}  // namespace Vorlix
