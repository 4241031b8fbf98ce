// A short, seeded stand-in for the fuzz targets: inputs mutated from the real files go through the
// same entry functions. Each must be read or refused with a reason; nothing may throw or crash.
#include "support/TestEngine.h"

#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pieces that have broken readers before: numbers beyond their fields and beyond a double,
// values of the wrong kind, and nesting.
const char* const kTokens[] = {
    "1e400", "-1e400", "1e39", "-1", "4294967301", "1e10", "2147483648", "0.5", "null", "true", "\"NaN\"",
    "\"\"", "\"yes\"", "[]", "{}", "[", "{", "]", "}", ",", ":", "\"name\":5,", "\"children\":[", "\"rect\":{},",
    "\"layer\":", "\"components\":[{\"type\":\"Canvas\"}],", "\"objects\":", "\xff", "\"\\u0000\"",
};

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng(seed) {}

    std::string Mutate(std::string s) {
        int edits = Below(4) + 1;
        for (int i = 0; i < edits; ++i) Edit(s);
        return s;
    }

private:
    std::mt19937 rng;

    int Below(int n) { return int(rng() % uint32_t(n)); }
    size_t At(const std::string& s) { return s.empty() ? 0 : rng() % (s.size() + 1); }

    void Edit(std::string& s) {
        switch (Below(7)) {
            case 0:  // flip a byte
                if (!s.empty()) s[rng() % s.size()] ^= char(1 << Below(8));
                break;
            case 1:  // drop a run
                if (!s.empty()) {
                    size_t at = rng() % s.size();
                    s.erase(at, size_t(Below(16) + 1));
                }
                break;
            case 2:  // repeat a run
                if (!s.empty()) {
                    size_t at = rng() % s.size();
                    s.insert(At(s), s.substr(at, size_t(Below(64) + 1)));
                }
                break;
            case 3:  // a token anywhere
                s.insert(At(s), kTokens[Below(int(std::size(kTokens)))]);
                break;
            case 4: {  // a token in place of a number
                size_t at = s.find_first_of("0123456789", At(s));
                if (at == std::string::npos) break;
                size_t end = s.find_first_not_of("0123456789.eE+-", at);
                s.replace(at, (end == std::string::npos ? s.size() : end) - at, kTokens[Below(6)]);
                break;
            }
            case 5: {  // a value nested deep before the rest
                size_t at = s.find(':', At(s));
                if (at == std::string::npos) break;
                int depth = Below(2) ? 600 : 300;
                s.insert(at + 1, std::string(size_t(depth), '[') + "1" + std::string(size_t(depth), ']') + ",\"x\":");
                break;
            }
            default: {  // objects nested through "children"
                size_t at = s.find("\"children\":[", At(s));
                if (at == std::string::npos) break;
                std::string deep;
                for (int i = 0; i < 300; ++i) deep += "{\"children\":[";
                deep += "{}";
                for (int i = 0; i < 300; ++i) deep += "]}";
                s.insert(at + 12, deep + ",");
                break;
            }
        }
    }
};

constexpr int kInputsPerEntry = 2000;

std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    for (const fuzz::Entry& entry : fuzz::Entries()) names.push_back(entry.name);
    return names;
}

// One test per entry, so each reader has its own time limit and they run side by side.
class SeededFuzz : public ::testing::TestWithParam<std::string> {};

TEST_P(SeededFuzz, MutatedInputsAreReadOrRefusedWithAReason) {
    test::TestEngine te;
    const fuzz::Entry* entry = fuzz::FindEntry(GetParam());
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> seeds = entry->seeds();
    ASSERT_FALSE(seeds.empty()) << "no seed files for " << entry->name;
    Mutator mutator(20261230u + uint32_t(std::string_view(entry->name).size()));
    int accepted = 0;
    for (int i = 0; i < kInputsPerEntry; ++i) {
        std::string input = mutator.Mutate(seeds[size_t(i) % seeds.size()]);
        fuzz::Outcome outcome;
        EXPECT_NO_THROW(outcome = fuzz::Run(*entry, input)) << input.substr(0, 200);
        if (outcome.accepted)
            ++accepted;
        else
            EXPECT_FALSE(outcome.error.empty()) << input.substr(0, 200);
        te.logs().Clear();
    }
    EXPECT_GT(accepted, 0) << "the mutations left nothing readable; they test only the parser";
}

INSTANTIATE_TEST_SUITE_P(Entries, SeededFuzz, ::testing::ValuesIn(EntryNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
