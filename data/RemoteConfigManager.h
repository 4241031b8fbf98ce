#pragma once
// The remote configuration: asked for once per start, its first usable text cached in the
// preferences ("operation_json") and used in place of every later answer, and the test group
// fixed on the first answer ("yk_version").
//
// An empty, timed-out or unreadable answer serves this start only: the defaults hold, nothing is
// cached, and the next start asks again (the group is stored all the same, so it never changes).

#include "core/Singleton.h"
#include "data/RemoteConfigData.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static constexpr const char* kOperationKey = "operation_json";
    static constexpr const char* kOperationCorruptKey = "operation_json_corrupt";
    static constexpr const char* kVersionKey = "yk_version";
    static constexpr float kTimeOut = 8.0f;

    // 1 once a non-empty text was parsed, 0 after an empty or unreadable one and before any.
    static inline int isOperation = 0;
    // From Load until the answer has been handled.
    static inline bool yk_loading = false;

    // Always a whole record: the defaults until Load, then the defaults with the stored group, then
    // the answer's values.
    RemoteConfigData configs;

    // Asks the platform for the configuration; callback hears the group letter once.
    void Load(std::function<void(const std::string&)> callback);
    void OnConfigReceived(const std::string& text);

    bool IsGroup1() const { return configs.ykver == 1; }
    bool IsGroup2() const { return configs.ykver == 2; }
    bool IsGroup3() const { return configs.ykver == 3; }
    bool IsGroup4() const { return configs.ykver == 4; }
    // Career mode is open: always outside groups 2 and 3; there only once rc_normal switches it on
    // and the group's mode level (time trial in 2, boss in 3) reaches rc_normal[1]. The levels are
    // the player's; before the records are loaded they count as 0.
    bool IsNormalUnlocked() const;
    bool IsNormalUnlocked(int timeTrailLevel, int bossLevel) const;

    // "id|distance|timer|cd|cdMin" entries joined by ","; other entries are skipped, a later id
    // wins, a value that does not parse reads 0.
    static std::map<int, std::array<float, 4>> ParseLevelTable(std::string_view text);
    // "b", "c", "d", "f" for groups 1 to 4, else "a".
    static std::string GroupLetter(int group);

private:
    friend class Singleton<RemoteConfigManager>;
    RemoteConfigManager() = default;

    void Apply(const nlohmann::json& answer);
    void FixGroup();

    std::function<void(const std::string&)> onLoaded;
};
