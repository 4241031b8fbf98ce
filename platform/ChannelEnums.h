#pragma once
// Enumerations that cross the channel interface. Their numbers are what the Java side sends, so
// they never change.

#include <cstdint>
#include <string_view>

namespace Vorlix {

enum class BannerType : int32_t { Bottom = 0, Top = 1 };

enum class PatchAdType : int32_t { Center = 0, Bottom = 1, Custom = 2 };

enum class EventLevel : int32_t {
    Level_0 = 0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7, Level_8, Level_9, Level_10
};

enum class SpecialEventName : int32_t { ShareAction = 1, TutorialFinish = 2, GameReady = 3, ClickVideo = 4 };

enum class DeviceType : int32_t { UnKnown = 0, Window = 1, Android = 2, Ios = 3, Mac = 4, Devtools = 5, Ohos = 6, OhosPC = 7 };

enum class NetworkType : int32_t { WIFI = 0, _5G = 1, _4G = 2, _3G = 3, _2G = 4, NO = 5, UnKnown = 6 };

enum class GooglePlayGameCode : int32_t {
    LoginNot = 2000,
    LoginPass = 2001,
    OpenFailed = 1001,
    ReadFailed = 1002,
    NotFind = 1003,
    SaveEmpty = 1004,
    SaveError = 1005,
    ActiveEventLoadCompletedFailed = 1006,
    CurrentPlayerLeaderboardScoreLoadFailed = 1007,
    TopScoresLoadFailed = 1008,
    LoadCompleted = 8000,
    SaveCompleted = 8001,
    ActiveEventLoadCompleted = 8003,
    CurrentPlayerLeaderboardScoreLoadCompleted = 8004,
    TopScoresLoadCompleted = 8005,
};

enum class LeaderboardTimeSpan : int32_t { Daily = 0, Weekly = 1, AllTime = 2 };

// 1 and 2 are no members.
enum class LeaderboardCollection : int32_t { Public = 0, Friends = 3 };

enum class CrossActionType : int32_t { Show = 0, Click = 1 };

// The scene of a feed direct-play launch (belongs to FeedDirectPlayInfo).
enum class GameScene : int32_t { OfflineEarnings = 1, StaminaRecovery = 2, ImportantEventDrops = 3 };

// The distribution channel a channel reports. Codes are not contiguous; a channel may report codes
// this build has no name for, so any number is carried.
enum class ChannelName : int32_t { Unknown = -1, HuaWei_Sea = 1182 };

std::string_view EnumName(DeviceType value);
std::string_view EnumName(NetworkType value);

}  // namespace Vorlix
