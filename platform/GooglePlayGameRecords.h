/*
 * Value records for the answers of the games account, each holding a code, an optional failure
 * text and the payload of its own call. JsonFields pairs every member with its JSON key, and the
 * leaderboard records nest LeaderboardScoreInfo from the rank records. The records hold no logic:
 * a reader looks at the code first and then at the payload.
 */
#pragma once
// Results of the games account: sign-in, snapshots and leaderboards. Field names are the JSON keys.

#include "platform/ChannelEnums.h"
#include "platform/RankRecords.h"
#include "platform/VoJsonCodec.h"

#include <vector>

namespace Vorlix {

struct LoginGooglePlayGameResult {
    // Zero is no enumerator of GooglePlayGameCode, so a record nobody filled in cannot be mistaken
    // for a named success or failure.
    GooglePlayGameCode code = GooglePlayGameCode(0);
    NullableText playerId;
    NullableText playerName;
    NullableText playerIcon;
    NullableText failMsg;

    static constexpr auto JsonFields() {
        using T = LoginGooglePlayGameResult;
        return std::tuple{JsonField("code", &T::code), JsonField("playerId", &T::playerId), JsonField("playerName", &T::playerName),
                          JsonField("playerIcon", &T::playerIcon), JsonField("failMsg", &T::failMsg)};
    }
};

// Loading differs from saving only by the data field; the code and failure text work the same way
// in both.
struct LoadSnapshotResult {
    GooglePlayGameCode code = GooglePlayGameCode(0);
    NullableText failMsg;
    NullableText data;  // the saved snapshot content

    static constexpr auto JsonFields() {
        using T = LoadSnapshotResult;
        return std::tuple{JsonField("code", &T::code), JsonField("failMsg", &T::failMsg), JsonField("data", &T::data)};
    }
};

struct SaveSnapshotResult {
    GooglePlayGameCode code = GooglePlayGameCode(0);
    NullableText failMsg;

    static constexpr auto JsonFields() {
        using T = SaveSnapshotResult;
        return std::tuple{JsonField("code", &T::code), JsonField("failMsg", &T::failMsg)};
    }
};

struct CurrentPlayerLeaderboardScoreLoadResult {
    GooglePlayGameCode code = GooglePlayGameCode(0);
    NullableText leaderboardId;
    // Unlike the default code, this default is a real member, so Daily alone does not show that a
    // span was received.
    LeaderboardTimeSpan span = LeaderboardTimeSpan::Daily;
    LeaderboardCollection leaderboardCollection = LeaderboardCollection::Public;
    // Stays empty when there is no score, which keeps a missing score apart from a score of zero.
    std::optional<LeaderboardScoreInfo> info;
    NullableText failMsg;

    static constexpr auto JsonFields() {
        using T = CurrentPlayerLeaderboardScoreLoadResult;
        return std::tuple{JsonField("code", &T::code), JsonField("leaderboardId", &T::leaderboardId), JsonField("span", &T::span),
                          JsonField("leaderboardCollection", &T::leaderboardCollection), JsonField("info", &T::info),
                          JsonField("failMsg", &T::failMsg)};
    }
};

// Same layout as the single-player record, but with a list under the key "infos" in place of
// "info".
struct TopScoresLoadResult {
    GooglePlayGameCode code = GooglePlayGameCode(0);
    NullableText leaderboardId;
    LeaderboardTimeSpan span = LeaderboardTimeSpan::Daily;
    LeaderboardCollection leaderboardCollection = LeaderboardCollection::Public;
    // A vector has no null state, so having no scores shows only as an empty list; the code tells
    // whether the load worked.
    std::vector<LeaderboardScoreInfo> infos;
    NullableText failMsg;

    static constexpr auto JsonFields() {
        using T = TopScoresLoadResult;
        return std::tuple{JsonField("code", &T::code), JsonField("leaderboardId", &T::leaderboardId), JsonField("span", &T::span),
                          JsonField("leaderboardCollection", &T::leaderboardCollection), JsonField("infos", &T::infos),
                          JsonField("failMsg", &T::failMsg)};
    }
};

}  // namespace Vorlix
