/*
 * Gives the channel's ranking, sharing, subsidy and feed messages plain structs, with JsonFields
 * tying each key to its member. The records stand alone: apart from SubsidyInfoResult, which holds
 * its own level items, none contains another. Values are carried with no range check or
 * conversion. Like-named members can differ in type, such as a score that is int32_t in UpScore
 * and text in RankResponseInfo, so look at the types before copying between records.
 */
#pragma once
// Rankings, leaderboards, mini-game clubs, share tasks, subsidies and feed direct play, as the
// channel sends and takes them. Field names are the JSON keys.

#include "platform/ChannelEnums.h"
#include "platform/VoJsonCodec.h"

#include <vector>

namespace Vorlix {

// Has the same four keys as RankData but is a separate type with its own list, so a key changed
// here does not change there.
struct RankingInfo {
    NullableText rankId;
    NullableText rankCategory;
    NullableText groupId;
    int32_t maxRank = 0;

    static constexpr auto JsonFields() {
        using T = RankingInfo;
        return std::tuple{JsonField("rankId", &T::rankId), JsonField("rankCategory", &T::rankCategory),
                          JsonField("groupId", &T::groupId), JsonField("maxRank", &T::maxRank)};
    }
};

// The request of GetRankData.
struct RankData {
    NullableText rankId;
    NullableText rankCategory;
    NullableText groupId;
    // Starts at 0 and is not checked here, so a request built without setting it carries a maxRank
    // of 0.
    int32_t maxRank = 0;

    static constexpr auto JsonFields() {
        using T = RankData;
        return std::tuple{JsonField("rankId", &T::rankId), JsonField("rankCategory", &T::rankCategory),
                          JsonField("groupId", &T::groupId), JsonField("maxRank", &T::maxRank)};
    }
};

struct RankResponseInfo {
    NullableText userId;
    // Parse this before comparing: as text, "90" sorts after "100".
    NullableText score;
    NullableText rankId;
    NullableText extra;

    static constexpr auto JsonFields() {
        using T = RankResponseInfo;
        return std::tuple{JsonField("userId", &T::userId), JsonField("score", &T::score), JsonField("rankId", &T::rankId),
                          JsonField("extra", &T::extra)};
    }
};

struct UpScore {
    NullableText rankId;
    NullableText rankCategory;
    NullableText groupId;
    // Tops out at 2147483647, so check a wider game score before assigning it; 3000000000 does not
    // fit.
    int32_t score = 0;
    NullableText extra;

    static constexpr auto JsonFields() {
        using T = UpScore;
        return std::tuple{JsonField("rankId", &T::rankId), JsonField("rankCategory", &T::rankCategory),
                          JsonField("groupId", &T::groupId), JsonField("score", &T::score), JsonField("extra", &T::extra)};
    }
};

struct LeaderboardScoreInfo {
    NullableText rank;
    // Separate from displayScore, and neither is made from the other here, so changing one leaves
    // the other as it was.
    NullableText rawScore;
    NullableText timestampMillis;
    NullableText displayRank;
    NullableText displayScore;
    NullableText scoreHolderDisplayName;
    NullableText scoreHolderIconImageUrl;

    static constexpr auto JsonFields() {
        using T = LeaderboardScoreInfo;
        return std::tuple{JsonField("rank", &T::rank), JsonField("rawScore", &T::rawScore),
                          JsonField("timestampMillis", &T::timestampMillis), JsonField("displayRank", &T::displayRank),
                          JsonField("displayScore", &T::displayScore), JsonField("scoreHolderDisplayName", &T::scoreHolderDisplayName),
                          JsonField("scoreHolderIconImageUrl", &T::scoreHolderIconImageUrl)};
    }
};

struct GameClubDataByType {
    // 64 bits wide, while dataType in ImRankData and ImRankListInfo is int32_t, so copying it
    // there narrows the value.
    int64_t dataType = 0;
    int64_t value = 0;

    static constexpr auto JsonFields() {
        using T = GameClubDataByType;
        return std::tuple{JsonField("dataType", &T::dataType), JsonField("value", &T::value)};
    }
};

struct ShareTaskDetailInfo {
    NullableText uid;
    NullableText ext;

    static constexpr auto JsonFields() {
        using T = ShareTaskDetailInfo;
        return std::tuple{JsonField("uid", &T::uid), JsonField("ext", &T::ext)};
    }
};

struct ImRankData {
    int32_t dataType = 0;
    // Text, so a number has to be formatted first: 1500 goes in as "1500".
    NullableText value;
    int32_t priority = 0;
    NullableText zoneId;
    NullableText extra;

    static constexpr auto JsonFields() {
        using T = ImRankData;
        return std::tuple{JsonField("dataType", &T::dataType), JsonField("value", &T::value), JsonField("priority", &T::priority),
                          JsonField("zoneId", &T::zoneId), JsonField("extra", &T::extra)};
    }
};

struct ImRankListInfo {
    NullableText rankType;
    int32_t dataType = 0;
    NullableText relationType;
    NullableText suffix;
    NullableText rankTitle;
    NullableText zoneId;

    static constexpr auto JsonFields() {
        using T = ImRankListInfo;
        return std::tuple{JsonField("rankType", &T::rankType), JsonField("dataType", &T::dataType),
                          JsonField("relationType", &T::relationType), JsonField("suffix", &T::suffix),
                          JsonField("rankTitle", &T::rankTitle), JsonField("zoneId", &T::zoneId)};
    }
};

struct SubsidyInfoResult {
    struct SubsidyLevelItem {
        int32_t buyQuantity = 0;
        int32_t money = 0;
        int32_t subsidyMoney = 0;
        // Not worked out from the other amounts here: with money 100 and subsidyMoney 30 it stays
        // 0 until it is set.
        int32_t subsidyAfterMoney = 0;

        static constexpr auto JsonFields() {
            using T = SubsidyLevelItem;
            // T is the level item here; the outer JsonFields has its own alias of the same name,
            // so the two lists stay apart.
            return std::tuple{JsonField("buyQuantity", &T::buyQuantity), JsonField("money", &T::money),
                              JsonField("subsidyMoney", &T::subsidyMoney), JsonField("subsidyAfterMoney", &T::subsidyAfterMoney)};
        }
    };

    // Held apart from subsidyItems, so true with an empty list is possible; check the list as well
    // before indexing it.
    bool hasSubsidy = false;
    std::vector<SubsidyLevelItem> subsidyItems;

    static constexpr auto JsonFields() {
        using T = SubsidyInfoResult;
        return std::tuple{JsonField("hasSubsidy", &T::hasSubsidy), JsonField("subsidyItems", &T::subsidyItems)};
    }
};

struct FeedDirectPlayInfo {
    // The cast gives the zero value without naming an enumerator, so a record that nobody filled
    // in holds scene 0.
    GameScene gameScene = GameScene(0);
    NullableText extra;
    NullableText contentId;
    NullableText channel;

    static constexpr auto JsonFields() {
        using T = FeedDirectPlayInfo;
        return std::tuple{JsonField("gameScene", &T::gameScene), JsonField("extra", &T::extra), JsonField("contentId", &T::contentId),
                          JsonField("channel", &T::channel)};
    }
};

}  // namespace Vorlix
