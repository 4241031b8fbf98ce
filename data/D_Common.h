/*
 * A plain record of flags, counters and lists that is saved as one section. JsonFields pairs each
 * member with the key it is stored under, so the codec can walk the record without naming its
 * members. The default initialisers describe a new record. Generated levels and the sign-in data
 * nest in it as records of their own.
 */
#pragma once
// The "COMMON" section: flags of popups and offers, the weather rotation, the dynamic career
// levels and the novice band.

#include "data/DynamicLevelData.h"
#include "data/SaveJsonCodec.h"
#include "data/SignInData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct D_Common {
    // Starts true, as first_game does, while the other flags start false: a new record counts as
    // first use until code clears it.
    bool firstUserGame = true;
    bool isComment = false;
    bool isComment_Fisrt = false;
    // True until the very first start has been handled.
    bool first_game = true;
    // None in a new record; the save store always fills it on load.
    std::optional<SignInData> signInData;
    bool frist_pop3 = false;
    int weatherShowMax = 0;
    int weatherShowCurrentNum = 0;
    // A purchase that removes interstitial adverts has been made.
    bool isBuyOK = false;
    bool appViewShow = false;
    bool frist_pop4 = false;
    bool gameShowPay = false;
    bool controlRedDot = false;
    bool firstControlSet = false;
    // 64 bits wide, like the countdown end below: unix seconds pass the int limit of 2147483647 in
    // January 2038.
    int64_t pop4_timeStamp = 0;
    // End of the offer countdown, unix seconds.
    int64_t daojiTimeStamp = 0;
    // Stored apart from isBuyOK under its own key, so setting one does not change the other.
    bool isNoInterstitialAd = false;
    int finesTimes = 0;
    int lensFlareShow = 0;
    int defaultMotoId = 0;
    int defaultChangeMotoLevelId = 0;
    int defaultMotoPassTimes = 0;
    bool levelTimeLimit = false;
    int targetAdditionCount = 0;
    int targetMinusCount = 0;
    // Each key holds one level. Looking up with [] inserts a default level for an unknown key, so
    // use find to test whether one has been built.
    std::map<int, DynamicLevelData> dynamicLevelDatas;
    std::vector<int> defaultMotoChangedList;
    // Scene id -> next road-list index.
    std::map<int, int> waysIndexFlag;
    // The two ends of the novice band, both 0 in a new record; noob_vet in D_Player decides
    // whether the band is frozen.
    float noob_vet_min = 0;
    float noob_vet_max = 0;

    // The strings are the names in the save, odd spellings such as "frist_pop3" included: changing
    // one stops it matching values stored under the old key.
    static constexpr auto JsonFields() {
        using C = D_Common;
        using SaveJson::Field;
        // The compiler catches a renamed member here, but not a forgotten one: a new member needs
        // its own entry to be saved.
        return std::tuple{Field("firstUserGame", &C::firstUserGame),
                          Field("isComment", &C::isComment),
                          Field("isComment_Fisrt", &C::isComment_Fisrt),
                          Field("first_game", &C::first_game),
                          Field("signInData", &C::signInData),
                          Field("frist_pop3", &C::frist_pop3),
                          Field("weatherShowMax", &C::weatherShowMax),
                          Field("weatherShowCurrentNum", &C::weatherShowCurrentNum),
                          Field("isBuyOK", &C::isBuyOK),
                          Field("appViewShow", &C::appViewShow),
                          Field("frist_pop4", &C::frist_pop4),
                          Field("gameShowPay", &C::gameShowPay),
                          Field("controlRedDot", &C::controlRedDot),
                          Field("firstControlSet", &C::firstControlSet),
                          Field("pop4_timeStamp", &C::pop4_timeStamp),
                          Field("daojiTimeStamp", &C::daojiTimeStamp),
                          Field("isNoInterstitialAd", &C::isNoInterstitialAd),
                          Field("finesTimes", &C::finesTimes),
                          Field("lensFlareShow", &C::lensFlareShow),
                          Field("defaultMotoId", &C::defaultMotoId),
                          Field("defaultChangeMotoLevelId", &C::defaultChangeMotoLevelId),
                          Field("defaultMotoPassTimes", &C::defaultMotoPassTimes),
                          Field("levelTimeLimit", &C::levelTimeLimit),
                          Field("targetAdditionCount", &C::targetAdditionCount),
                          Field("targetMinusCount", &C::targetMinusCount),
                          Field("dynamicLevelDatas", &C::dynamicLevelDatas),
                          Field("defaultMotoChangedList", &C::defaultMotoChangedList),
                          Field("waysIndexFlag", &C::waysIndexFlag),
                          Field("noob_vet_min", &C::noob_vet_min),
                          Field("noob_vet_max", &C::noob_vet_max)};
    }
};
