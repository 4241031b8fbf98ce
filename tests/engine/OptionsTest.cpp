#include "engine/app/Options.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

// Odd values that the program takes as given, with a warning naming them.
TEST(OptionsTest, OddValuesAreTakenWithAWarning) {
    struct Case {
        std::vector<std::string> args;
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
        eng::MemoryLogSink logs;
        eng::Options o;
        std::string error;
        EXPECT_TRUE(eng::Options::Parse(c.args, o, error)) << error;
        if (c.warning)
            EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, c.warning));
        else
            EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "--"));
    }
}

}  // namespace
