/*
 * Checks the logger through sinks that capture lines in memory and through a real file. Level,
 * console switch and file are static state of Log, shared by the whole process, so the fixture
 * sets them before each test and puts them back afterwards. A memory sink captures from its
 * construction to its destruction, so each test creates it before the lines it wants to see.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

using eng::Log;
using eng::LogLevel;
using eng::MemoryLogSink;

// Counts how often it is formatted, to show filtered lines cost no formatting.
struct Costly {
    // A pointer, because the formatter gets the value as const, and copies made on the way must
    // still count in the test's own variable.
    int* formatted;
};

}  // namespace

// A specialisation of an fmt template cannot be declared inside the unnamed namespace, which is
// why that is closed above and opened again below.
template <>
struct fmt::formatter<Costly> : fmt::formatter<std::string_view> {
    auto format(const Costly& c, fmt::format_context& ctx) const {
        ++*c.formatted;
        return fmt::formatter<std::string_view>::format("costly", ctx);
    }
};

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        Log::SetLevel(LogLevel::Debug);
    }
    void TearDown() override {
        Log::SetLevel(LogLevel::Info);
        Log::SetConsoleEnabled(true);
        // An empty path detaches the file, so a test that stops early does not leave later ones
        // writing to it.
        Log::SetFile("");
    }
};

TEST_F(LogTest, MemorySinkKeepsLevelTagAndText) {
    MemoryLogSink sink;
    Log::Warning("Prefs", "cannot save {} keys", 3);
    Log::Debug("Asset", "loaded");

    ASSERT_EQ(sink.Records().size(), 2u);
    EXPECT_EQ(sink.Records()[0].level, LogLevel::Warning);
    EXPECT_EQ(sink.Records()[0].tag, "Prefs");
    EXPECT_EQ(sink.Records()[0].text, "cannot save 3 keys");
    // The search text is matched against tag and message joined, as in "[Prefs] cannot save 3
    // keys".
    EXPECT_TRUE(sink.Contains("[Prefs] cannot save"));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "3 keys"));
    EXPECT_FALSE(sink.Contains(LogLevel::Error, "3 keys"));
    // Both parts were logged, but in different records; a match must lie within one.
    EXPECT_FALSE(sink.Contains("[Asset] cannot"));
    EXPECT_EQ(sink.Count("["), 2u);
    sink.Clear();
    EXPECT_TRUE(sink.Records().empty());
}

TEST_F(LogTest, NestedSinksEachCaptureWhileAlive) {
    auto outer = std::make_unique<MemoryLogSink>();
    auto inner = std::make_unique<MemoryLogSink>();
    Log::Info("T", "both");
    // Out of creation order on purpose: the registry must not assume a stack.
    outer.reset();
    Log::Info("T", "inner only");
    EXPECT_EQ(inner->Count("both"), 1u);
    EXPECT_EQ(inner->Count("inner only"), 1u);
    inner.reset();
    // Logging with no memory sink alive must work too. The sink created next sees one record, so
    // earlier lines are not replayed to it.
    Log::Info("T", "nobody");

    MemoryLogSink later;
    Log::Info("T", "later");
    EXPECT_EQ(later.Records().size(), 1u);
}

TEST_F(LogTest, LinesBelowTheLevelAreNotFormatted) {
    MemoryLogSink sink;
    int formatted = 0;
    Log::SetLevel(LogLevel::Warning);
    EXPECT_EQ(Log::Level(), LogLevel::Warning);
    Log::Info("T", "{}", Costly{&formatted});
    Log::Debug("T", "{}", Costly{&formatted});
    // A ready-made string needs no formatting, yet the level filter applies to it as well.
    Log::Write(LogLevel::Info, "T", "direct");
    EXPECT_EQ(formatted, 0);
    EXPECT_TRUE(sink.Records().empty());

    Log::Error("T", "{}", Costly{&formatted});
    EXPECT_EQ(formatted, 1);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "[T] costly"));
}

TEST_F(LogTest, FileSinkAppendsTaggedLines) {
    auto dir = std::filesystem::temp_directory_path() / ("logtest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "game.log").string();

    ASSERT_TRUE(Log::SetFile(path));
    Log::Info("Boot", "first");
    ASSERT_TRUE(Log::SetFile(""));
    Log::Info("Boot", "not in the file");
    ASSERT_TRUE(Log::SetFile(path));  // reopening appends
    Log::Error("Boot", "second");
    // The file is still open for logging and is read through a second stream, so buffered lines
    // must be written out first.
    Log::Flush();

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Boot] first"), std::string::npos);
    EXPECT_NE(text.str().find("[Boot] second"), std::string::npos);
    EXPECT_EQ(text.str().find("not in the file"), std::string::npos);
    EXPECT_LT(text.str().find("first"), text.str().find("second"));
    std::filesystem::remove_all(dir);
}

TEST_F(LogTest, UnopenableFileIsReported) {
    // A plain file where the folder should be: neither it nor the log can be made.
    auto blocker = std::filesystem::temp_directory_path() / ("logtest-blocker-" + std::to_string(::getpid()));
    std::ofstream(blocker) << "x";
    // Must exist before SetFile, whose error line it is to catch.
    MemoryLogSink sink;
    EXPECT_FALSE(Log::SetFile((blocker / "game.log").string()));
    std::filesystem::remove(blocker);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "[Log] cannot open log file"));
    Log::Info("T", "still fine");
    EXPECT_TRUE(sink.Contains("still fine"));
}

}  // namespace
