// The shipped content read through the game's own loaders: every table and configuration asset
// loads without a complaint, ids are unique and refer to rows that exist, values sit in the ranges
// the game's readers assume, and every text key and clip the game names is there.

#include "core/CommonUtils.h"
#include "data/AtlasSoConfig.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/Materials_SO.h"
#include "data/NoviceGuide_SO.h"
#include "data/PoliceRoleTips_SO.h"
#include "data/Prefabs_SO.h"
#include "engine/asset/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/asset/Template.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Locations are numbered 0 to 7, and other ids are built from that number: road group ids divide
// by 100 to give it, row 10000 + location holds the tunnel and train, and template row 31001 +
// location holds its ways.
constexpr int kLocations = 8;  // Highway .. Undersea
// Index 0 is noon, 1 is evening and 2 is night; weatherID in the career tables and
// timeOfDaySetting use the same order.
constexpr int kTimesOfDay = 3;

// gtest builds a new fixture for each test, so every test starts its own engine and loads the
// configuration again; nothing carries over from one test to the next.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        core = Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // core without a null check of their own.
        ASSERT_NE(core, nullptr) << error;
    }

    eng::AssetStore& Assets() { return engine.engine().Assets(); }
    // A failed load is recorded here but null is still returned, because ASSERT cannot be used in
    // a function that returns a value. A caller that reads through the result has to ASSERT it
    // first.
    template <class T>
    std::shared_ptr<T> Load(const char* address) {
        std::string error;
        auto asset = Assets().LoadNow<T>(address, &error);
        EXPECT_NE(asset, nullptr) << address << ": " << error;
        return asset;
    }
    const GameTotal_SO& total() const { return *core->gameTotal_SO; }
    // Linear search that stops at the first row with the key, so a repeated key would hide the
    // later row; the language test rejects repeats. The pointer leads into core's table and null
    // means the key is absent.
    const MultilingualExcelItem* Text(const std::string& key) const {
        for (const auto& row : core->multilingualExcelData->items)
            if (row.dic_key == key) return &row;
        return nullptr;
    }
    bool HasTerrain(int id) const { return core->terrainLotExcelData->GetById(id) != nullptr; }

    // Declared before core so that it is destroyed after it: members go in reverse order, and the
    // configuration is released while the engine still exists.
    test::TestEngine engine;
    std::shared_ptr<CoreSoConfig> core;
};

template <class Table>
std::vector<int> Ids(const Table& table) {
    std::vector<int> ids;
    for (const auto& row : table.items) ids.push_back(row.id);
    return ids;
}

// Ids 0..n-1 in order.
template <class Table>
void ExpectDenseIds(const Table& table, const char* name) {
    // Holding id equal to position lets a row be reached by index and by id alike, and it rules
    // out gaps and repeats in one pass.
    for (int i = 0; i < table.Count(); ++i) EXPECT_EQ(table.items[i].id, i) << name << " row " << i;
}

template <class Table>
void ExpectUniqueIds(const Table& table, const char* name) {
    // insert gives false in second when the id is already in the set, so the message names the
    // repeated row and not the first one.
    std::set<int> seen;
    for (const auto& row : table.items) EXPECT_TRUE(seen.insert(row.id).second) << name << ": id " << row.id << " repeats";
}

// Collects format tokens with their format part: "{0} of {1:0.0}" gives "{0}" and "{1:0.0}". A
// multiset ignores word order, which differs between languages, but still notices a token that is
// used twice in one text and once in another.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex token(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// regex_match has to cover the whole string, so "#FF8800" passes while "FF8800" and an eight-digit
// form with alpha fail.
bool IsHexColour(const std::string& text) { return std::regex_match(text, std::regex("#[0-9A-Fa-f]{6}")); }

// The Rec. 709 weights sum to 1, so white gives 1 and black 0. They are applied to the components
// as stored, which is enough to rank fog colours against each other.
float Luminance(const eng::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Hue (0..1) and saturation of a colour, as the store's colour wheel lays them out.
std::pair<float, float> HueSaturation(const eng::Color& c) {
    // Hue is found in sixths of a turn, starting from the strongest channel. Orange (1, 0.5, 0)
    // has span 1 and hue 0.5, returned as 0.083. Adding 6 before fmod keeps reds that lean to blue
    // positive: (1, 0, 0.5) gives 5.5, so 0.917. A grey has no span and gets hue 0 and saturation
    // 0.
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), span = hi - lo;
    float hue = 0;
    if (span > 0) {
        if (hi == c.r)
            hue = std::fmod((c.g - c.b) / span + 6.0f, 6.0f);
        else if (hi == c.g)
            hue = (c.b - c.r) / span + 2;
        else
            hue = (c.r - c.g) / span + 4;
    }
    return {hue / 6.0f, hi > 0 ? span / hi : 0.0f};
}

// The wheel point: hue counter-clockwise from +x around (0.5, 0.5), saturation the distance / 0.5.
std::pair<float, float> WheelPoint(float x, float y) {
    // atan2 covers minus half a turn to half a turn, so the lower half of the wheel comes out
    // negative and is moved up by 1. The point (0.5, 0) gives -0.25, so 0.75, at distance 1.
    float angle = std::atan2(y - 0.5f, x - 0.5f) / (2 * std::numbers::pi_v<float>);
    return {angle < 0 ? angle + 1 : angle, std::hypot(x - 0.5f, y - 0.5f) / 0.5f};
}

TEST_F(ContentCheckTest, EveryAssetLoadsThroughItsLoaderWithoutAComplaint) {
    // All loads come before the log is read, since the loop below judges whatever they have
    // written by then. A null check alone would not notice a load that succeeds with a warning.
    auto constants = Load<ComConstant>("config/SORes/ComConstant");
    auto guide = Load<NoviceGuide_SO>(NoviceGuide_SO::kAddress);
    auto tips = Load<PoliceRoleTips_SO>(PoliceRoleTips_SO::kAddress);
    auto atlas = Load<AtlasSoConfig>(AtlasSoConfig::kAddress);
    auto cars = Load<Prefabs_SO>(Prefabs_SO::kTrafficCarAddress);
    auto materials = Load<Materials_SO>(Materials_SO::kAddress);
    for (const auto& record : engine.logs().Records())
        EXPECT_LT(record.level, eng::LogLevel::Warning) << record.text;

    // The tuning constants ship at their constructor defaults.
    ASSERT_NE(constants, nullptr);
    const ComConstant d;
    const ComConstant& c = *constants;
    EXPECT_EQ(std::tie(c.isPAD, c.isLog, c.jumpVideo, c.multilingualType, c.rewardCoin, c.rewardGem, c.skill1, c.skill2,
                       c.speedUnit, c.test_systemMemory),
              std::tie(d.isPAD, d.isLog, d.jumpVideo, d.multilingualType, d.rewardCoin, d.rewardGem, d.skill1, d.skill2,
                       d.speedUnit, d.test_systemMemory));
    // The floats are compared exactly, not within a tolerance. Both lists must name the fields in
    // the same order, and a new constant is covered only once it is added to both sides.
    EXPECT_EQ(std::vector<float>({c.distanceToDestroy_f, c.distanceToDestroy_b, c.minOvertakeSpeed, c.oppositeLaneSpeed,
                                  c.upMoto_ratio, c.levelPointScale, c.speedRatioX, c.speedRatioZ, c.aiZ_kkk,
                                  c.tiltSeneitivity, c.overtakeX, c.overtakeY, c.speedRatio, c.js_smoothingfactor,
                                  c.ss_smoothingfactor, c.sc_smoothingfactor}),
              std::vector<float>({d.distanceToDestroy_f, d.distanceToDestroy_b, d.minOvertakeSpeed, d.oppositeLaneSpeed,
                                  d.upMoto_ratio, d.levelPointScale, d.speedRatioX, d.speedRatioZ, d.aiZ_kkk,
                                  d.tiltSeneitivity, d.overtakeX, d.overtakeY, d.speedRatio, d.js_smoothingfactor,
                                  d.ss_smoothingfactor, d.sc_smoothingfactor}));
}

TEST_F(ContentCheckTest, LaneLayoutsMatchWhatTrafficAndTheRiderAssume) {
    std::map<std::string, const TrafficSegment*> byName;
    // Indexes the segments by name with pointers into the loaded table, which stays put for the
    // whole test. If a name occurs twice, the later segment is the one checked.
    for (const TrafficSegment& s : total().trafficSegmentTypes) byName[s.segmentName] = &s;
    for (const char* name : {"City_TwoWay", "Generic_TwoWay", "City_OneWay", "Generic_OneWay"}) {
        SCOPED_TRACE(name);
        // Must come before the lookup below: operator[] on a missing name would insert a null
        // pointer, which would then be dereferenced.
        ASSERT_TRUE(byName.count(name));
        const TrafficSegment& s = *byName[name];
        bool twoWay = std::string(name).find("TwoWay") != std::string::npos;
        EXPECT_EQ(s.hasOppositeLanes, twoWay);
        EXPECT_NEAR(s.laneWidth, 3.5f, 0.5f);
        EXPECT_TRUE(std::is_sorted(s.lanes.begin(), s.lanes.end())) << "lanes ascend in x";
        if (twoWay) {
            // The auto-rider reads opposite[1], opposite[0], lanes[0], lanes[1] as one ascending row.
            ASSERT_EQ(s.lanes.size(), 2u);
            ASSERT_EQ(s.oppositeLanes.size(), 2u);
            // Together with the next check this fixes the order across the road. With a lane width
            // of 3.5, lanes {1.75, 5.25} and opposite lanes {-1.75, -5.25} pass: the opposite side
            // falls away from the middle, and -1.75 lies below 1.75 - 1.75 = 0.
            EXPECT_GT(s.oppositeLanes[0], s.oppositeLanes[1]) << "opposite lanes descend in x";
            EXPECT_LT(s.oppositeLanes[0], s.lanes[0] - s.laneWidth / 2) << "the opposite side is left of the lanes";
        } else {
            EXPECT_GE(s.lanes.size(), 3u);
            EXPECT_LE(s.lanes.size(), 4u);
            EXPECT_TRUE(s.oppositeLanes.empty());
        }
        // Both sides are merged and sorted so that the spacing is checked across the middle as
        // well. The gap between the two directions must be one lane width too, leaving no room for
        // a median.
        std::vector<float> all = s.lanes;
        all.insert(all.end(), s.oppositeLanes.begin(), s.oppositeLanes.end());
        std::sort(all.begin(), all.end());
        for (size_t i = 1; i < all.size(); ++i) EXPECT_NEAR(all[i] - all[i - 1], s.laneWidth, 0.01f);
    }
}

TEST_F(ContentCheckTest, GameWideTuningCoversEveryLocationDayAndPoolPosition) {
    const GameTotal_SO& g = total();
    EXPECT_EQ(g.directionalLight_RoatX.size(), size_t(kLocations));
    // Fatal, unlike the size check above, because the loop below indexes this list by location.
    ASSERT_EQ(g.otherModesRoads.size(), size_t(kLocations));
    for (int loc = 0; loc < kLocations; ++loc) {
        std::vector<int> ids;
        // The road list is stored as text and goes through the game's own parser; the ids it fills
        // in are what the checks below work on.
        EXPECT_TRUE(CommonUtils::TryParseIntList(g.otherModesRoads[loc].roadsID, ids)) << g.otherModesRoads[loc].roadsID;
        EXPECT_GE(ids.size(), 6u) << "location " << loc;
        for (int id : ids) {
            EXPECT_TRUE(HasTerrain(id)) << "location " << loc << " names road group " << id;
            // Integer division strips the last two digits, so group 304 belongs to location 3. A
            // group can exist and still fail here if it is listed under the wrong location.
            EXPECT_EQ(id / 100, loc) << "road group " << id << " belongs to another location";
        }
    }
    // These four checks form one strict chain: endless unlocks first, then time trial, then boss.
    // No two modes may share a level, and the last opens by level 12 at the latest.
    EXPECT_LT(0, g.endlessUnlockLevel);
    EXPECT_LT(g.endlessUnlockLevel, g.timeTrialUnlockLevel);
    EXPECT_LT(g.timeTrialUnlockLevel, g.bossUnlockLevel);
    EXPECT_LE(g.bossUnlockLevel, 12);

    // A set, so several rows may serve the same day and days beyond 7 do no harm; only a day from
    // 1 to 7 without a row fails.
    std::set<int> days;
    for (const PoliceSpeedConfig& p : g.policeSpeedConfigs) {
        days.insert(p.policeSpeed_day);
        EXPECT_GT(p.policeSpeed, 0);
        EXPECT_LE(p.policeSpeed, 100) << "the chase caps the police speed at 100";
    }
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(days.count(day)) << "login day " << day;

    // One weight for each pool position, matching the 20 rows the traffic car table must have. A
    // zero weight fails as well as a negative one.
    ASSERT_EQ(g.aiCarProbability.size(), 20u);
    for (int w : g.aiCarProbability) EXPECT_GT(w, 0);
}

TEST_F(ContentCheckTest, WeathersFitTheirHourAndTheFirstRunIsCalm) {
    const Weathers_SO& w = *core->weathers_SO;
    // The order of this array gives h its meaning, and the brightness comparisons at the end rely
    // on it running from noon to night.
    const std::vector<Weather>* hours[kTimesOfDay] = {&w.NoonWathers, &w.EveningWathers, &w.NightWathers};
    float fog[kTimesOfDay] = {};
    for (int h = 0; h < kTimesOfDay; ++h) {
        SCOPED_TRACE(h);
        ASSERT_GE(hours[h]->size(), 3u);
        EXPECT_EQ((*hours[h])[0].weatherType, 0) << "entry 0 serves the very first run: dry";
        bool wet = false;
        for (const Weather& x : *hours[h]) {
            EXPECT_FALSE(x.weatherName.empty());
            EXPECT_FALSE(x.skyboxName.empty()) << x.weatherName;
            EXPECT_GE(x.skyboxRots.size(), 2u) << x.weatherName;
            wet |= x.weatherType != 0;
            // Builds the mean fog brightness of the hour, each weather adding its share, so hours
            // with different numbers of weathers can be compared. Brightness of 0.6, 0.7 and 0.8
            // averages to 0.7.
            fog[h] += Luminance(x.fogColor) / float(hours[h]->size());
        }
        EXPECT_TRUE(wet) << "each hour has a wet weather";
    }
    // Strict comparisons: two hours with equally bright fog fail. Single weathers may still break
    // the order, since only the hourly means are compared.
    EXPECT_GT(fog[0], fog[1]);
    EXPECT_GT(fog[1], fog[2]);
    ASSERT_EQ(w.timeOfDaySetting.size(), size_t(kTimesOfDay));
    EXPECT_GT(w.timeOfDaySetting[0].directionalLightIntensity, w.timeOfDaySetting[1].directionalLightIntensity);
    EXPECT_GT(w.timeOfDaySetting[1].directionalLightIntensity, w.timeOfDaySetting[2].directionalLightIntensity);
}

TEST_F(ContentCheckTest, GuideStepsComeInStepOrderWithTheTargetsTheHudLooksUp) {
    auto guide = Load<NoviceGuide_SO>(NoviceGuide_SO::kAddress);
    ASSERT_NE(guide, nullptr);
    // An exact count, and fatal, because the loop and the checks after it index up to entry 14.
    ASSERT_EQ(guide->tutorialSteps.size(), 15u);
    // The steps shown outside a run. The rule is checked in one direction only: these must not
    // force a pause, while the remaining steps may do either.
    const std::set<GuideStepId> outsideRuns = {GuideStepId::Step2_1, GuideStepId::Step2_2, GuideStepId::Step2_3,
                                               GuideStepId::Step8_3};
    for (int i = 0; i < 15; ++i) {
        const GuideStep& s = guide->tutorialSteps[i].gStep;
        SCOPED_TRACE(i);
        // The enum value must equal the position, so moving an entry in the asset breaks this even
        // when its contents are right.
        EXPECT_EQ(int(s.setpIndex), i);
        if (outsideRuns.count(s.setpIndex)) {
            EXPECT_FALSE(s.isForce) << "only run steps pause the run";
        }
        // A step that shows no tip may leave its key empty or unmatched.
        if (s.showTips) {
            EXPECT_NE(Text(s.tip_txt), nullptr) << "tip key '" << s.tip_txt << "'";
        }
    }
    // The HUD reads entries 0, 1 and 14 by position.
    EXPECT_EQ(guide->tutorialSteps[0].gStep.targetRootNode, "throttleBar_right");
    EXPECT_EQ(guide->tutorialSteps[1].gStep.targetRootNode, "buttonModel_left");
    EXPECT_EQ(guide->tutorialSteps[14].gStep.targetName, "pauseBtn");
    const GuideStep* crash = guide->GetStep(GuideStepId::Step9);
    ASSERT_NE(crash, nullptr);
    ASSERT_NE(Text(crash->tip_txt), nullptr);
    // Only the English text is examined; the language test holds the other five columns to the
    // same placeholders.
    EXPECT_EQ(Placeholders(Text(crash->tip_txt)->us_value), std::multiset<std::string>{"{0}"}) << "the seconds lost";
}

TEST_F(ContentCheckTest, PoliceTipsNameTextsAndClipsThatExist) {
    auto tips = Load<PoliceRoleTips_SO>(PoliceRoleTips_SO::kAddress);
    ASSERT_NE(tips, nullptr);
    for (const auto* state : {&tips->state1, &tips->state2, &tips->state3}) {
        EXPECT_GE(state->size(), 3u) << "the HUD picks one of the first three";
        for (const RoleTipsItem& item : *state) {
            EXPECT_NE(Text(item.tips), nullptr) << item.tips;
            EXPECT_NE(core->soundsConfig->Find(item.sound), nullptr) << item.sound;
        }
    }
}

TEST_F(ContentCheckTest, ClipsTheGameNamesAreInTheSoundsList) {
    // These are lookup keys, not display names, so changing a spelling means changing it in the
    // sounds list and here together.
    const char* clips[] = {"click", "Button", "buy", "check point", "begining", "intercom", "police1", "police2",
                           "police3", "policeplane", "policeblock", "siren", "arrest", "defeat", "win", "countdown"};
    for (const char* clip : clips) EXPECT_NE(core->soundsConfig->Find(clip), nullptr) << clip;
}

TEST_F(ContentCheckTest, EveryTextKeyHasAllSixLanguagesWithMatchingPlaceholders) {
    // Keys the table must contain. Some are whole English sentences used as keys, so punctuation
    // and spacing count, as in the space before the exclamation mark.
    std::set<std::string> keys = {"txt3", "txt4", "txt5", "atlasTag", "continue", "leveltxt_5", "destxt_25",
                                  "destxt_27_2", "destxt_28", "destxt_28_1", "unlock", "unlock_des", "policetitle",
                                  "policetitle1", "police_guide", "police_guide_1", "extra_1", "extra_2",
                                  "control_gravity", "control_normal", "des_endless", "des_timetrail", "boss_mode_des",
                                  "noCoin", "Ad loading in progress...", "no gem",
                                  "Congratulations on receiving the reward !"};
    // One description for each MissionType, whose allowed range in the career tables is also 0 to
    // 3.
    for (int i = 0; i <= 3; ++i) keys.insert("mission_des" + std::to_string(i));
    // The numbers are listed one by one because the series has gaps: 8 and 10 are not required.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}) keys.insert("t2510_" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) keys.insert("police_des_" + std::to_string(i));
    for (const std::string& key : keys) EXPECT_NE(Text(key), nullptr) << "missing key '" << key << "'";

    // Exact placeholders for these texts; an empty set means none are allowed. Each of these keys
    // also stands in the list above, and that is what reports a missing row, since the loop below
    // only sees rows that exist.
    const std::map<std::string, std::multiset<std::string>> formatted = {
        {"mission_des0", {}},           {"mission_des1", {"{0}", "{1}"}}, {"mission_des2", {"{0}", "{1}"}},
        {"mission_des3", {"{0}", "{1}"}}, {"t2510_11", {"{0}", "{1}"}},     {"destxt_25", {"{0}"}},
        {"unlock", {"{0}"}},
    };
    std::set<std::string> seen;
    for (const MultilingualExcelItem& row : core->multilingualExcelData->items) {
        SCOPED_TRACE(row.dic_key);
        EXPECT_TRUE(seen.insert(row.dic_key).second) << "key repeats";
        const std::string* columns[] = {&row.us_value, &row.br_value, &row.tr_value,
                                        &row.es_value, &row.in_value, &row.cn_value};
        for (const std::string* text : columns) {
            EXPECT_FALSE(text->empty());
            // English is the reference for every column, so a translation that drops {1} or
            // changes its format part fails. The English column is compared with itself and passes
            // trivially.
            EXPECT_EQ(Placeholders(*text), Placeholders(row.us_value)) << *text;
        }
        // Testing the English text is enough here, because the loop above has already tied the
        // other languages to it.
        if (auto it = formatted.find(row.dic_key); it != formatted.end()) {
            EXPECT_EQ(Placeholders(row.us_value), it->second);
        }
    }
}

// --- tables -----------------------------------------------------------------------------------

template <class Table>
void CheckCareerTable(const Table& t, const char* name, const CoreSoConfig& core, float maxPower) {
    // A fatal check in this helper leaves only the helper, so the remaining career tables are
    // still checked by the caller. The trace adds the table name to each failure below.
    SCOPED_TRACE(name);
    ExpectDenseIds(t, name);
    // Also guards the loop over the first five rows further down.
    ASSERT_GE(t.Count(), 60);
    std::set<int> missions, places, hours;
    int firstTwoWay = -1;
    for (const auto& row : t.items) {
        SCOPED_TRACE(testing::Message() << "row " << row.id);
        EXPECT_GE(row.sceneID, 0);
        EXPECT_LT(row.sceneID, kLocations);
        EXPECT_GE(row.weatherID, 0);
        EXPECT_LT(row.weatherID, kTimesOfDay);
        EXPECT_GE(row.MissionType, 0);
        EXPECT_LE(row.MissionType, 3);
        missions.insert(row.MissionType);
        places.insert(row.sceneID);
        hours.insert(row.weatherID);
        // Keeps the first two-way row. Ids equal positions here, so the id can be compared as a
        // level index; if no row is two-way it stays -1 and fails the lower bound below.
        if (row.isTwoWay && firstTwoWay < 0) firstTwoWay = row.id;
        EXPECT_GT(row.taskDis, 0.5f);
        EXPECT_LE(row.taskDis, 8.0f);
        EXPECT_GT(row.timerCount, 0);
        EXPECT_GT(row.safeSpedd, 0);
        // maxPower is the best figure any bike reaches fully upgraded, worked out by the caller
        // from the bike table; a row that asks for more could not be met by any of them.
        EXPECT_LE(row.safeSpedd, maxPower) << "no bike could ride it in time";
        EXPECT_GE(row.firstCoinReward, 500);
        EXPECT_LE(row.firstCoinReward, 3500);
        EXPECT_FALSE(row.roads.empty());
        for (int road : row.roads) {
            EXPECT_NE(core.terrainLotExcelData->GetById(road), nullptr) << "road group " << road;
            EXPECT_EQ(road / 100, row.sceneID) << "road group " << road << " of another location";
        }
        EXPECT_FALSE(row.aiCar.empty());
        for (int car : row.aiCar) EXPECT_NE(core.trafficCarExcelData->GetById(car), nullptr) << "traffic car " << car;
    }
    for (int i = 0; i < 5; ++i) {
        const auto& row = t.items[i];
        EXPECT_FALSE(row.isTwoWay) << "gentle start, row " << i;
        EXPECT_EQ(row.weatherID, 0) << "gentle start at noon, row " << i;
        EXPECT_GE(row.taskDis, 1.0f);
        EXPECT_LE(row.taskDis, 1.5f);
    }
    // The ranges were checked row by row, so reaching the full count in each set means that every
    // mission type, location and time of day occurs at least once.
    EXPECT_EQ(missions.size(), 4u);
    EXPECT_EQ(places.size(), size_t(kLocations));
    EXPECT_EQ(hours.size(), size_t(kTimesOfDay));
    // Rows 0 to 4 must be one-way, so 5 is the earliest row that can introduce oncoming traffic.
    EXPECT_GE(firstTwoWay, 5);
    EXPECT_LE(firstTwoWay, 12);
    for (int i = 1; i < t.Count(); ++i)
        EXPECT_GE(t.items[i].firstCoinReward, t.items[i - 1].firstCoinReward) << "rewards never fall, row " << i;
}

TEST_F(ContentCheckTest, CareerTablesShareTheirIdsAndStayRideable) {
    const CoreSoConfig& c = *core;
    // Taken from a default-built ComConstant instead of the asset; the first test holds the two
    // equal.
    float upRatio = ComConstant().upMoto_ratio;
    // The ceiling is the highest base plus ratio times upgrade limit. If the ratio were 2, a bike
    // with base 200 and limit 10 would reach 220. One ceiling from the MotorProperties table
    // serves all four career tables.
    float maxPower = 0;
    for (const auto& bike : c.motorPropertiesExcelData->items)
        maxPower = std::max(maxPower, bike.powerBase + upRatio * float(bike.powerUpgradeMax));
    CheckCareerTable(*c.careerLevelExcelData, "CareerLevel", c, maxPower);
    CheckCareerTable(*c.careerLevel_1ExcelData, "CareerLevel_1", c, maxPower);
    CheckCareerTable(*c.careerLevel_eExcelData, "CareerLevel_e", c, maxPower);
    CheckCareerTable(*c.careerLevelnewExcelData, "CareerLevelnew", c, maxPower);
    // Each table already has dense ids from 0, so comparing the lists comes down to requiring the
    // same number of rows in all four.
    std::vector<int> ids = Ids(*c.careerLevel_1ExcelData);
    EXPECT_EQ(Ids(*c.careerLevelExcelData), ids);
    EXPECT_EQ(Ids(*c.careerLevel_eExcelData), ids);
    EXPECT_EQ(Ids(*c.careerLevelnewExcelData), ids);

    // The first levels are rideable on the free bike fully upgraded.
    const auto* free = c.motorPropertiesExcelData->GetById(0);
    ASSERT_NE(free, nullptr);
    // Tighter than the general ceiling: the first five rows must suit bike 0 alone, the one a
    // player has without paying.
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(c.careerLevelExcelData->items[i].safeSpedd, free->powerBase + upRatio * float(free->powerUpgradeMax));
}

template <class Table>
void CheckBikeTable(const Table& t, const char* name, const CoreSoConfig& core, int topPrice) {
    SCOPED_TRACE(name);
    ExpectDenseIds(t, name);
    ASSERT_GE(t.Count(), 10);
    EXPECT_NE(t.GetById(2), nullptr) << "the rating reward";
    EXPECT_NE(t.GetById(7), nullptr) << "the sign-in reward";
    EXPECT_EQ(t.items[0].price, 0) << "bike 0 is free";
    // A price of -1 marks a bike that is not sold but given as a reward; 0 is free. At most one
    // reward bike is allowed per table.
    int rewardOnly = 0, maxPrice = 0;
    std::set<float> storeMax;
    for (const auto& bike : t.items) {
        SCOPED_TRACE(testing::Message() << "bike " << bike.id);
        EXPECT_GE(bike.tier, 1);
        EXPECT_LE(bike.tier, 5);
        rewardOnly += bike.price == -1;
        EXPECT_GE(bike.price, -1);
        maxPrice = std::max(maxPrice, bike.price);
        storeMax.insert(bike.storeMax);
        EXPECT_GE(bike.powerBase, 90);
        EXPECT_LE(bike.powerBase, 270);
        EXPECT_GE(bike.powerUpgradeMax, 5);
        EXPECT_LE(bike.powerUpgradeMax, 10);
        EXPECT_TRUE(IsHexColour(bike.defaultColor)) << bike.defaultColor;
        // Fatal because the next lines read two entries, the x and y of the pick point.
        ASSERT_GE(bike.defaultPixel.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(bike.defaultPixel[i], 0);
            EXPECT_LE(bike.defaultPixel[i], 1);
        }
        // The default pick point shows the default colour on the store's wheel.
        auto [hue, saturation] = HueSaturation(CommonUtils::ParseHexColor(bike.defaultColor));
        // Pure red, "#FF0000", has hue 0 and saturation 1, so its pick point is (1, 0.5). A grey
        // has hue 0 by definition and belongs at the centre; a point slightly left of it would
        // read as hue 0.5 and fail.
        auto [angle, distance] = WheelPoint(bike.defaultPixel[0], bike.defaultPixel[1]);
        // Hue is a circle, so the shorter way round counts. Hues 0.996 and 0.002 differ by 0.994,
        // but the way through red is only 0.006 and passes the limit of 0.01.
        float hueGap = std::fabs(hue - angle);
        EXPECT_LT(std::min(hueGap, 1 - hueGap), 0.01f) << bike.defaultColor;
        EXPECT_NEAR(saturation, distance, 0.01f) << bike.defaultColor;
        EXPECT_FALSE(bike.template_1.empty());
        EXPECT_FALSE(bike.template_2.empty());
        EXPECT_NE(core.templateExcelData->GetById(bike.levelTimeTemplate), nullptr) << "time template";
        EXPECT_NE(core.templateExcelData->GetById(bike.difficultlyTemplate), nullptr) << "difficulty template";
    }
    EXPECT_LE(rewardOnly, 1);
    // topPrice is a floor for the dearest bike, not a cap: the table must contain something at
    // least that expensive.
    EXPECT_GE(maxPrice, topPrice);
    EXPECT_EQ(storeMax.size(), 1u) << "one store maximum for every bike";
}

TEST_F(ContentCheckTest, BikeTablesHoldTheRewardBikesAndFairStats) {
    CheckBikeTable(*core->motorPropertiesExcelData, "MotorProperties", *core, 250000);
    // The easier table sells cheaper.
    CheckBikeTable(*core->motorProperties_eExcelData, "MotorProperties_e", *core, 150000);
}

TEST_F(ContentCheckTest, EachBikePictureIsInTheMotorbikeAtlas) {
    auto atlas = Load<AtlasSoConfig>(AtlasSoConfig::kAddress);
    ASSERT_NE(atlas, nullptr);
    // Checked apart from the asset itself, since the loops below search this member directly.
    ASSERT_NE(atlas->motoAtlas, nullptr);
    for (const auto& bike : core->motorPropertiesExcelData->items)
        EXPECT_NE(atlas->motoAtlas->Find(bike.template_2), nullptr) << bike.template_2;
    for (const auto& bike : core->motorProperties_eExcelData->items)
        EXPECT_NE(atlas->motoAtlas->Find(bike.template_2), nullptr) << bike.template_2;
}

TEST_F(ContentCheckTest, TrafficRoadsAndSmallTablesReferToRowsThatExist) {
    const CoreSoConfig& c = *core;
    // Traffic: pool-position order; police only where the default spawn list leaves a gap.
    const auto& cars = *c.trafficCarExcelData;
    ExpectUniqueIds(cars, "TrafficCar");
    ASSERT_EQ(cars.Count(), 20);
    // The comparison below works both ways: these positions must hold a police car and no other
    // position may. Names are lowered first, so capital letters do not matter.
    const std::set<int> police = {4, 7, 9, 11, 13, 16, 19};
    std::set<std::string> kinds;
    for (int p = 0; p < 20; ++p) {
        std::string n = cars.items[p].namer;
        std::transform(n.begin(), n.end(), n.begin(), ::tolower);
        EXPECT_EQ(n.find("police") != std::string::npos, police.count(p) == 1) << "position " << p << ": " << n;
        kinds.insert(n);
    }
    EXPECT_GE(kinds.size(), 10u);

    // Road groups: per location 6+, 3+ that a run can start on; the tunnel and train rows.
    const auto& lots = *c.terrainLotExcelData;
    ExpectUniqueIds(lots, "TerrainLot");
    for (int loc = 0; loc < kLocations; ++loc) {
        int groups = 0, starts = 0;
        for (const auto& lot : lots.items) {
            if (lot.id >= 10000 || lot.id / 100 != loc) continue;
            ++groups;
            // A run can start on a group that has no tunnel and at least four inner pieces; the
            // comparison adds 1 for each such group.
            starts += !lot.hasTunnel && lot.innerRoadsStr.size() >= 4;
        }
        EXPECT_GE(groups, 6) << "location " << loc;
        EXPECT_GE(starts, 3) << "location " << loc;
        const auto* special = lots.GetById(10000 + loc);
        ASSERT_NE(special, nullptr) << "row " << 10000 + loc;
        EXPECT_FALSE(special->tunnelObj.empty());
        EXPECT_FALSE(special->trainObj.empty());
    }

    // Ways: 3+ lists per location, every id a road group.
    const auto& ways = *c.waysExcelData;
    ExpectUniqueIds(ways, "Ways");
    std::map<int, int> waysPerLocation;
    for (const auto& way : ways.items) {
        ASSERT_FALSE(way.value.empty()) << "way " << way.id;
        // A way is counted for the location of its first road group, so one that begins with 204
        // counts for location 2. The emptiness check above makes reading value[0] valid.
        ++waysPerLocation[way.value[0] / 100];
        for (int id : way.value) EXPECT_TRUE(HasTerrain(id)) << "way " << way.id << " names " << id;
    }
    // operator[] supplies 0 for a location that no way begins in, which then fails the minimum.
    for (int loc = 0; loc < kLocations; ++loc) EXPECT_GE(waysPerLocation[loc], 3) << "location " << loc;

    // Generator templates and what they name.
    const auto& templates = *c.templateExcelData;
    ExpectUniqueIds(templates, "Template");
    // Template rows that must exist and hold values; the loop adds 31001 to 31008, one per
    // location. The fatal check on them is what allows the later lookups to be dereferenced
    // directly.
    std::vector<int> needed = {20001, 20002, 30001, 30002, 30003, 30004, 30005};
    for (int s = 0; s < kLocations; ++s) needed.push_back(31001 + s);
    for (int id : needed) {
        const auto* row = templates.GetById(id);
        ASSERT_NE(row, nullptr) << "template row " << id;
        EXPECT_FALSE(row->value.empty()) << "template row " << id;
    }
    // Two steps: row 30005 lists ids of other template rows, and each of those lists traffic cars.
    // Values are stored as floats, so row ids are rounded to the nearest whole number while car
    // ids are rounded up: 3.4 means car 4.
    for (float list : templates.GetById(30005)->value) {
        const auto* row = templates.GetById(int(std::lround(list)));
        ASSERT_NE(row, nullptr) << "traffic list " << list;
        for (float car : row->value) EXPECT_NE(cars.GetById(int(std::ceil(car))), nullptr) << "traffic car " << car;
    }
    for (int s = 0; s < kLocations; ++s)
        for (float way : templates.GetById(31001 + s)->value) EXPECT_NE(ways.GetById(int(std::lround(way))), nullptr) << way;

    ExpectUniqueIds(*c.motoHandsExcelData, "MotoHands");
    EXPECT_GE(c.motoHandsExcelData->Count(), 4);
    EXPECT_NE(c.motoHandsExcelData->GetById(0), nullptr) << "the default handlebar";
    ExpectUniqueIds(*c.motoDecalsExcelData, "MotoDecals");
    EXPECT_GE(c.motoDecalsExcelData->Count(), 8);
    ExpectUniqueIds(*c.buffExcelData, "Buff");
    EXPECT_GE(c.buffExcelData->Count(), 12);
    for (const auto& buff : c.buffExcelData->items) {
        EXPECT_GE(buff.valueType, 1) << "buff " << buff.id;
        EXPECT_LE(buff.valueType, 7) << "buff " << buff.id;
        EXPECT_GT(buff.weight, 0) << "buff " << buff.id;
    }
}

// --- templates, textures and skies the content generators make -------------------------------

TEST_F(ContentCheckTest, EveryTemplateARowNamesExists) {
    // Load already records the address and the loader's error, so a missing template shows up
    // twice, the second time with the expression that named it.
    auto exists = [&](const std::string& address) { return Load<eng::Template>(address.c_str()) != nullptr; };
    for (const auto& bike : core->motorPropertiesExcelData->items) EXPECT_TRUE(exists("prefabs/" + bike.template_1));
    for (const auto& car : core->trafficCarExcelData->items) EXPECT_TRUE(exists("prefabs/" + car.namer));
    for (const auto& lot : core->terrainLotExcelData->items) {
        // Start, end, tunnel and train pieces are optional, and an empty name is skipped. Inner
        // pieces have no such exception: each entry in the list has to load.
        if (!lot.startRoadPart.empty()) {
            EXPECT_TRUE(exists("prefabs/" + lot.startRoadPart));
        }
        for (const std::string& piece : lot.innerRoadsStr) EXPECT_TRUE(exists("prefabs/" + piece));
        if (!lot.endRoadPartStr.empty()) {
            EXPECT_TRUE(exists("prefabs/" + lot.endRoadPartStr));
        }
        if (!lot.tunnelObj.empty()) {
            EXPECT_TRUE(exists("prefabs/" + lot.tunnelObj));
        }
        if (!lot.trainObj.empty()) {
            EXPECT_TRUE(exists("prefabs/" + lot.trainObj));
        }
    }
}

TEST_F(ContentCheckTest, EveryTextureARowNamesExists) {
    // The rows hold the whole texture address, so no folder is put in front as is done for the
    // templates and skyboxes.
    for (const auto& hand : core->motoHandsExcelData->items) EXPECT_NE(Load<eng::Texture>(hand.tex_name.c_str()), nullptr);
    for (const auto& decal : core->motoDecalsExcelData->items) EXPECT_NE(Load<eng::Texture>(decal.img.c_str()), nullptr);
}

TEST_F(ContentCheckTest, EverySkyboxAWeatherNamesExists) {
    const Weathers_SO& w = *core->weathers_SO;
    // Pointers avoid copying the three lists. The joined address is a temporary that lives to the
    // end of the full expression, long enough for Load to use its c_str().
    for (const auto* hour : {&w.NoonWathers, &w.EveningWathers, &w.NightWathers})
        for (const Weather& x : *hour) EXPECT_NE(Load<eng::Material>(("Skybox/" + x.skyboxName).c_str()), nullptr);
}

}  // namespace
