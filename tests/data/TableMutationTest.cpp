// The table and configuration readers against 10,000 damaged copies of the shipped files (seeded,
// so a failure repeats): no input throws, and every record read is whole and finite.

#include "data/ComConstant.h"
#include "data/ConfigAsset.h"
#include "data/CoreSoConfig.h"
#include "data/NoviceGuide_SO.h"
#include "data/PoliceRoleTips_SO.h"
#include "engine/core/Random.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

const std::filesystem::path kConfig = std::filesystem::path(LANESPLIT_ASSET_DIR) / "config";

// A file that cannot be opened gives an empty string. Parsing then yields a discarded value, and
// Seeds leaves that file out without an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A few rows of each table and the whole small assets: mutations should hit structure, not
// spend themselves on row 70 of a long table.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const char* table : {"CareerLevelExcelData", "MotorPropertiesExcelData", "TemplateExcelData",
                              "TerrainLotExcelData", "BuffExcelData", "TrafficCarExcelData", "WaysExcelData",
                              "MotoHandsExcelData", "MultilingualExcelData"}) {
        // The last argument turns parse exceptions off. A bad file becomes a discarded value,
        // which is not an array and so is skipped by the next line.
        json rows = json::parse(ReadText(kConfig / "ExcelData" / (std::string(table) + ".json")), nullptr, false);
        if (!rows.is_array()) continue;
        json few = json::array();
        for (size_t i = 0; i < rows.size() && i < 3; ++i) few.push_back(rows[i]);
        seeds.push_back(few.dump());
    }
    for (const char* asset : {"ComConstant", "GameTotal_SO", "Weathers_SO", "NoviceGuide_SO", "PoliceRoleTips_SO"}) {
        json j = json::parse(ReadText(kConfig / "SORes" / (std::string(asset) + ".json")), nullptr, false);
        if (!j.is_discarded()) seeds.push_back(j.dump());
    }
    return seeds;
}

// Some tokens are whole values and others, such as "," or "[[[", are only fragments. MutateText
// can splice in either kind; MutateValues parses them first, so a fragment lands in the tree as a
// discarded value.
const char* const kTokens[] = {"null", "[]", "{}", "-1e999", "1e39", "\"x\"", "true", "1.5", "2147483648",
                               "-2147483649", ",", ":", "\"id\"", "[[[", "}", "\"#GG0000\"", "0.0", "-0"};

std::string MutateText(std::string text, eng::Random& random) {
    const int edits = random.RangeInclusive(1, 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        // The upper bound is exclusive, so the position is a valid index as long as the text is
        // not empty, which the loop checks before each edit.
        const size_t at = size_t(random.RangeExclusive(0, int(text.size())));
        switch (random.RangeExclusive(0, 4)) {
            case 0: text[at] = char(random.RangeInclusive(32, 126)); break;
            case 1: text.erase(at, size_t(random.RangeInclusive(1, 16))); break;
            case 2: text.insert(at, kTokens[random.RangeExclusive(0, int(std::size(kTokens)))]); break;
            // substr makes a separate copy before the insert, so the text can be repeated into
            // itself. This is how doubled keys and cells arise.
            default: text.insert(at, text.substr(at, size_t(random.RangeInclusive(1, 32)))); break;
        }
    }
    return text;
}

// Replaces random values of a parsed seed with values of other kinds, so most inputs parse and
// reach the readers' type checks.
void MutateValues(json& j, eng::Random& random, int depth = 0) {
    if (j.is_object() || j.is_array()) {
        for (auto& child : j) {
            // About one child in six is replaced, and a replaced child is not entered. Other
            // children are walked down to a fixed depth. The top value itself is never replaced,
            // so a table stays an array.
            if (random.RangeExclusive(0, 6) == 0)
                child = json::parse(kTokens[random.RangeExclusive(0, int(std::size(kTokens)))], nullptr, false);
            else if (depth < 6)
                MutateValues(child, random, depth + 1);
        }
    }
}

bool Finite(float v) { return std::isfinite(v); }

// Whatever the input, the reader must return a table and not null. Rows may be dropped but not
// invented: an array of 3 gives at most 3 rows, and anything that is not an array gives 0.
template <class T>
void ExpectWholeTable(const json& j) {
    std::shared_ptr<T> table = TableFromJson<T>(j, "mutated");
    ASSERT_NE(table, nullptr);
    EXPECT_LE(size_t(table->Count()), j.is_array() ? j.size() : 0u);
}

// Each input goes to all of these readers, whichever file it came from, so a table also reaches
// the asset readers and an object reaches the table readers. A failed ASSERT leaves only this
// function or its helper.
void ReadEverything(const json& j) {
    ExpectWholeTable<CareerLevelExcelData>(j);
    ExpectWholeTable<MotorPropertiesExcelData>(j);
    ExpectWholeTable<TemplateExcelData>(j);
    ExpectWholeTable<TerrainLotExcelData>(j);
    ExpectWholeTable<BuffExcelData>(j);
    ExpectWholeTable<TrafficCarExcelData>(j);
    ExpectWholeTable<WaysExcelData>(j);
    ExpectWholeTable<MotoHandsExcelData>(j);
    ExpectWholeTable<MotoDecalsExcelData>(j);
    ASSERT_NE(MultilingualExcelData::FromJson(j, "mutated"), nullptr);

    auto levels = TableFromJson<CareerLevelExcelData>(j, "mutated");
    for (const auto& row : levels->items) EXPECT_TRUE(Finite(row.taskDis) && Finite(row.safeSpedd) && Finite(row.leadTime));
    auto c = ComConstant::FromJson(j, "mutated");
    EXPECT_TRUE(Finite(c->upMoto_ratio) && Finite(c->overtakeY));
    // The setting is an enum, so a number taken from the file without a range check would show up
    // here as a value outside 0 and 1.
    EXPECT_GE(int(c->speedUnit), 0);
    EXPECT_LE(int(c->speedUnit), 1);
    auto g = GameTotal_SO::FromJson(j, "mutated");
    g->BuildPoliceSpeedIndex();
    // The index holds one entry per day, so repeated days make it smaller than the list, never
    // larger.
    EXPECT_LE(g->policeSpeedDic.size(), g->policeSpeedConfigs.size());
    for (const auto& s : g->trafficSegmentTypes)
        for (float x : s.lanes) EXPECT_TRUE(Finite(x));
    auto w = Weathers_SO::FromJson(j, "mutated");
    for (const auto& weather : w->NoonWathers) EXPECT_TRUE(Finite(weather.fogColor.r) && Finite(weather.lensFlarePosition.z));
    auto guide = NoviceGuide_SO::FromJson(j, "mutated");
    for (const auto& step : guide->tutorialSteps) {
        // -1 is the value a step keeps when its own is missing or unknown, so it is a legal result
        // here.
        EXPECT_GE(int(step.gStep.setpIndex), -1);
        EXPECT_LE(int(step.gStep.setpIndex), 14);
    }
    ASSERT_NE(PoliceRoleTips_SO::FromJson(j, "mutated"), nullptr);
}

TEST(TableMutation, TenThousandDamagedFilesNeverThrowAndReadWhole) {
    test::TestEngine engine;
    const std::vector<std::string> seeds = Seeds();
    // Seeds skips unreadable files, so a wrong asset folder would otherwise pass with little or
    // nothing tested. Nine tables and five assets are tried.
    ASSERT_GE(seeds.size(), 10u);
    eng::Random random(20261230);
    int parsed = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::string& seed = seeds[size_t(i) % seeds.size()];
        json j;
        if (i % 2 == 0) {
            j = json::parse(MutateText(seed, random), nullptr, false);
        } else {
            // A seed is text that dump wrote, so it parses, and the damage is then done to the
            // values.
            j = json::parse(seed, nullptr, false);
            MutateValues(j, random);
        }
        if (j.is_discarded()) continue;
        ++parsed;
        SCOPED_TRACE("input " + std::to_string(i));
        EXPECT_NO_THROW(ReadEverything(j));
        if (HasFailure()) break;
        // The readers log every damaged cell; the lines themselves are checked elsewhere.
        if (i % 500 == 0) engine.logs().Clear();
    }
    // The 5,000 odd rounds count in full because their top value stays valid. Passing 5,000
    // therefore needs some of the inputs with damaged text to have parsed as well.
    EXPECT_GT(parsed, 5000) << "most inputs should reach the readers";
}

}  // namespace
