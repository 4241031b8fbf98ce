#pragma once
// The app edition a build is, and its build stage. The numbers are fixed by the settings asset.

#include <cstdint>
#include <string>

namespace Vorlix {

// One value per app edition of the maker; only the values this program tests have role names.
enum class AppChannel : int32_t {
    Unknown = 0,
    Android = 1,      // overseas or not by the distribution channel it reports
    Overseas = 2,
    IOS = 3,          // the domestic iOS edition
    IOSOverseas = 4,
    Edition_5 = 5,
    Edition_6 = 6,
    WXMiniGame = 7,
    Edition_8 = 8,
    Edition_9 = 9,
    Edition_10 = 10,
    GooglePlay = 11,  // this game's edition
    WXMiniGame2 = 12,
    Edition_13 = 13,
    Edition_14 = 14,
    WXMiniGame3 = 15,
    Edition_16 = 16,
    Edition_17 = 17,
    Edition_18 = 18,
    Edition_19 = 19,
    Edition_20 = 20,
    Overseas2 = 21,
    Android2 = 22,    // overseas or not by the distribution channel it reports
    Edition_23 = 23,
    Edition_24 = 24,
    Edition_25 = 25,
    Edition_26 = 26,
    Edition_27 = 27,
    GooglePlay2 = 28,
};

enum class BuildType : int32_t { Base = 0, Alpha = 1, Beta = 2, RC = 3, Release = 4 };

// The enumeration name, or the number for a value without one.
std::string EnumName(AppChannel channel);
std::string EnumName(BuildType type);

}  // namespace Vorlix
