#pragma once
// Cloud save kept on the device, for channels without one of their own: the records live as one
// JSON text in the preferences store, and every write is saved at once. A stored text that
// cannot be read starts an empty cloud, one read only in part keeps its readable records; either
// text is first copied aside under kUnreadableKey so the next write does not destroy it.

#include "platform/CloudArchiveRecords.h"
#include "platform/LocalHostCloudArchive.h"
#include "platform/SdkDelegates.h"

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Vorlix {

class LocalHostCloudArchiveServer : public eng::Component {
public:
    static constexpr const char* kPrefsKey = "VORLIX_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";
    static constexpr const char* kUnreadableKey = "VORLIX_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY_UNREADABLE";

    // The single server, on an object "本地云存档模拟" kept across scene loads.
    static LocalHostCloudArchiveServer& Instance();
    static bool HasInstance();

    // autoSyncTime 0 or less counts as 5 seconds.
    void StartServer(int autoSyncTime);
    void SetData(const std::string& key, int64_t version, const std::string& content);
    // Answers {key, 0, ""} for a key never written; fail is never called.
    void GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&> success, Action1<const std::string&> fail);
    void GetKeys(Action1<const CloudArchiveGetKeysResult&> success, Action1<const std::string&> fail);
    void UploadSync();
    void TryAutoUploadSync();

    const LocalHostCloudArchive& Cloud() const { return cloud; }
    const LocalHostCloudArchive& Cache() const { return cache; }
    float AutoSyncTime() const { return autoSyncTime; }
    bool IsRunning() const { return isRunning; }
    bool Modify() const { return modify; }
    float CurrentTime() const { return currentTime; }

private:
    void EnsureStarted();
    bool Save();

    LocalHostCloudArchive cloud;
    LocalHostCloudArchive cache;
    float autoSyncTime = 30;
    bool isRunning = false;
    bool modify = false;
    float currentTime = 0;
};

}  // namespace Vorlix
