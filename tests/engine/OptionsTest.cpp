/*
 * Feeds argument lists to Options::Parse and checks the two ways it reacts: bad numbers make it
 * return false with an error text, while odd but usable values are accepted with a warning in the
 * log.
 */
#include "engine/app/Options.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Options;

// Numbers are refused past what their field holds, never wrapped into another meaning.
TEST(OptionsTest, NumbersStayWithinTheirField) {
    // 4294967296 is 2^32 and would wrap to 0, a valid frame count; the twenty nines exceed even 64
    // bits. After a refusal frames is still -1.
    const struct {
        std::vector<std::string> args;
        bool ok;
        int frames;
    } cases[] = {
        {{"--frames", "2147483647"}, true, 2147483647},
        {{"--frames", "0"}, true, 0},
        {{"--frames", "2147483648"}, false, -1},
        {{"--frames", "4294967296"}, false, -1},
        {{"--frames", "-1"}, false, -1},
        {{"--frames", "99999999999999999999"}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        Options o;
        std::string error;
        EXPECT_EQ(Options::Parse(c.args, o, error), c.ok);
        EXPECT_EQ(o.frames, c.frames);
        if (!c.ok) {
            EXPECT_NE(error.find("--frames needs a whole number from 0 to 2147483647"), std::string::npos) << error;
        }
    }
}

// Odd values that the program takes as given, with a warning naming them.
TEST(OptionsTest, OddValuesAreTakenWithAWarning) {
    struct Case {
        std::vector<std::string> args;
        // Null means that no warning is expected.
        const char* warning;
    };
    const Case cases[] = {
        {{"--asset-root", "/nonexistent/lanesplit"}, "--asset-root '/nonexistent/lanesplit' is not a folder"},
        {{"--asset-root", "/etc/hostname"}, "--asset-root '/etc/hostname' is not a folder"},
        {{"--frames", "2", "--shot", ""}, "--shot was given an empty file name"},
        {{"--asset-root", "/tmp", "--frames", "2", "--shot", "a.png"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // Created before Parse, since the warnings are logged during that call.
        eng::MemoryLogSink logs;
        eng::Options o;
        std::string error;
        EXPECT_TRUE(eng::Options::Parse(c.args, o, error)) << error;
        // Each warning in the table starts with an option name, so finding no "--" in the warnings
        // shows that no option was complained about.
        if (c.warning)
            EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, c.warning));
        else
            EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "--"));
    }
}

}  // namespace
