// Seeded mutations of real sections through the store's reader: whatever the text, loading
// never throws and leaves a record that saves and reads back cleanly.

#include "DataFixture.h"
#include "SectionSamples.h"

#include "core/Debugger.h"
#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace {

class SectionMutationTest : public DataFixture {
protected:
    // Sections as a player deep in the game has them.
    std::vector<std::pair<const char*, std::string>> Seeds() {
        const sectionsamples::LateGame s = sectionsamples::MakeLateGame();
        // The texts are copies of their own, so they outlive the sample records, and the keys are
        // literals that stay valid.
        return {{"PLAYER", SaveJson::ToText(s.player)}, {"COMMON", SaveJson::ToText(s.common)}, {"GUIDE", SaveJson::ToText(s.guide)}};
    }

    std::string Mutate(std::string text, eng::Random& random) {
        static const std::string kPieces[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "-1",
                                              "1e999", "4294967296", "0.5", "\"x\"", "\\u0000", "\xff"};
        const int edits = random.RangeInclusive(1, 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = size_t(random.RangeInclusive(0, int(text.size()) - 1));
            // The length may run past the end of the text; erase and substr both stop there. Only
            // the start has to be a valid index, which the loop's empty check ensures.
            const size_t len = size_t(random.RangeInclusive(1, 12));
            switch (random.RangeInclusive(0, 4)) {
                case 0: text[at] = char(random.RangeInclusive(0, 255)); break;
                case 1: text.erase(at, len); break;
                // 15 is the last index of the sixteen pieces, so it has to change along with that
                // list.
                case 2: text.insert(at, kPieces[random.RangeInclusive(0, 15)]); break;
                case 3: text.insert(at, text.substr(at, len)); break;
                // Cutting at 0 leaves an empty text, which ends the loop and is itself a useful
                // input.
                default: text.resize(at); break;
            }
        }
        return text;
    }

    template <class T>
    void ExpectUsable(const T* record, const std::string& input) {
        ASSERT_NE(record, nullptr) << input;
        T back;
        SaveJson::Issues issues;
        // The first load may have refused much of the input, but what it kept must be written and
        // read again without a single issue.
        EXPECT_TRUE(SaveJson::FromText(SaveJson::ToText(*record), back, issues)) << input;
        EXPECT_TRUE(issues.empty()) << input;
    }
};

TEST_F(SectionMutationTest, TenThousandMutatedSectionsLoadIntoUsableRecords) {
    Debugger::logEnabled = false;
    eng::Random random(9001);
    const auto seeds = Seeds();
    for (int i = 0; i < 10000; ++i) {
        const auto& [key, seed] = seeds[size_t(i) % seeds.size()];
        const std::string input = Mutate(seed, random);
        prefs().SetString(key, input);
        EXPECT_NO_THROW({
            if (key == std::string("PLAYER")) store().LoadPlayer();
            else if (key == std::string("COMMON")) store().LoadCommon();
            else store().LoadGuide();
        }) << input;
        if (key == std::string("PLAYER")) ExpectUsable(store().DPlayer.get(), input);
        else if (key == std::string("COMMON")) {
            ExpectUsable(store().DCommon.get(), input);
            // Stricter than plain reading, which leaves signInData empty when the text lacks it:
            // after LoadCommon it must be there whatever the damage.
            EXPECT_TRUE(store().DCommon->signInData);
        } else ExpectUsable(store().DNoviceGuide.get(), input);
        // A failed ASSERT in ExpectUsable returns only from that helper, so the loop has to stop
        // itself.
        if (HasFailure()) break;
    }
    Debugger::logEnabled = true;
}

}  // namespace
