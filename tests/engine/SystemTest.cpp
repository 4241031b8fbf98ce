/*
 * Exercises MD5 hashing, file helpers and system queries against real files and real environment
 * variables instead of mocks. One fixture gives a test its own scratch folder; a second builds on
 * it, clears the locale and home variables and puts them back at the end. Failure paths are judged
 * twice, by the returned value and by what a MemoryLogSink caught, so the sink has to exist before
 * the call it watches. Overrides set on SystemInfo are static and outlive a test body, which is
 * why the fixture drops them during teardown.
 */
#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using eng::Files;
using eng::LogLevel;
using eng::Md5;
using eng::MemoryLogSink;
using eng::SystemInfo;

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    // Process id plus test name keeps two test processes running at once out of each other's
    // folder. Clearing first matters because an aborted run never reaches TearDown, and a later
    // process may get the same id.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("systest-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The last two texts need a second 64-byte block: 62 characters plus the 0x80 marker and the
// 8-byte length make 71 bytes, and 80 characters overflow the first block by themselves.
TEST(Md5, MatchesTheReferenceVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : vectors) EXPECT_EQ(Md5::OfBytes(text), hex) << '"' << text << '"';
}

TEST(Md5, PiecesAndPaddingEdgesAgreeWithOneShot) {
    // Lengths around the 56-byte padding limit and the 64-byte block, fed in awkward pieces.
    for (size_t length : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 1000u}) {
        std::string data;
        // 31 is odd, so the byte values run through all 256 before repeating; a piece that is
        // dropped or copied to the wrong place therefore changes the data being hashed.
        for (size_t i = 0; i < length; ++i) data += static_cast<char>(i * 31 + 7);
        Md5 pieces;
        // Piece sizes cycle 1, 2, ... 13 and then start at 1 again, since 13 % 13 + 1 is 1.
        // Offsets advance by the old step before the step changes (0, 1, 3, 6, ...), so pieces
        // touch without gaps, and substr shortens the last one. A cycle covers 91 bytes, so pieces
        // meet the 64-byte block edge at varying positions.
        for (size_t at = 0, step = 1; at < data.size(); at += step, step = step % 13 + 1) {
            pieces.Update(std::string_view(data).substr(at, step));
        }
        EXPECT_EQ(pieces.FinishHex(), Md5::OfBytes(data)) << length;
    }
    // A million bytes are exactly 15625 blocks of 64, so the padding gets a block to itself, and
    // the bit count of 8,000,000 no longer fits in two bytes.
    EXPECT_EQ(Md5::OfBytes(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");

    // FinishHex has to leave the object as if new: the second digest must be that of "abc" alone,
    // with nothing left over from "junk".
    Md5 reused;
    reused.Update("junk");
    reused.FinishHex();
    reused.Update("abc");
    EXPECT_EQ(reused.FinishHex(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FilesTest, Md5OfFile) {
    // The explicit length is needed because the text holds a zero byte; without it the string
    // would end after "bin" and the test would lose its binary content.
    std::string bytes("bin\0ary\xff", 8);
    ASSERT_TRUE(Files::WriteText(dir / "blob", bytes));
    EXPECT_EQ(Md5::OfFile(dir / "blob"), Md5::OfBytes(bytes));

    // A folder is treated like a missing file: the answer is nullopt, not the digest of zero bytes
    // read.
    MemoryLogSink sink;
    EXPECT_EQ(Md5::OfFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(Md5::OfFile(dir), std::nullopt);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "[Md5] cannot open"));
}

TEST_F(FilesTest, WriteTextReplacesWholeAndLeavesNoTemporaries) {
    fs::path file = dir / "save.json";
    // Five bytes with a zero and a CR LF pair, so text that stops at the zero or has its line ends
    // translated would not compare equal.
    std::string binary("a\0b\r\n", 5);
    // The first text is 28 bytes and the second 5; if the file were overwritten in place without
    // being cut, 23 old bytes would remain at the end.
    ASSERT_TRUE(Files::WriteText(file, "old contents that are longer"));
    ASSERT_TRUE(Files::WriteText(file, binary));
    EXPECT_EQ(Files::ReadText(file), binary);
    // Comparing the whole listing, not just looking for the file, is what would reveal a temporary
    // left next to it.
    EXPECT_EQ(Files::ListFiles(dir), std::vector<fs::path>{file});
    ASSERT_TRUE(Files::WriteText(file, ""));
    EXPECT_EQ(Files::ReadText(file), "");
}

TEST_F(FilesTest, FailuresAnswerEmptyAndSayWhy) {
    MemoryLogSink sink;
    // WriteText does not make missing parent folders; the Exists check below confirms that the
    // failed call left none behind.
    EXPECT_FALSE(Files::WriteText(dir / "no-such-folder" / "x.txt", "data"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "[Files] cannot write"));
    EXPECT_FALSE(Files::Exists(dir / "no-such-folder"));

    // The error from the failed write is still recorded, and the check for an empty record list
    // would trip over it.
    sink.Clear();
    EXPECT_EQ(Files::ReadText(dir / "missing.txt"), std::nullopt);
    EXPECT_TRUE(sink.Records().empty()) << "a missing file is an ordinary answer";
    EXPECT_EQ(Files::ReadText(dir), std::nullopt);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "not a file"));

    // A regular file in the middle of the path makes it impossible to create a folder below it,
    // whatever rights the test runs with.
    ASSERT_TRUE(Files::WriteText(dir / "plain", "x"));
    EXPECT_FALSE(Files::CreateFolders(dir / "plain" / "sub"));
    EXPECT_FALSE(Files::Copy(dir / "missing.txt", dir / "copy.txt"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot copy"));
    EXPECT_TRUE(Files::ListFiles(dir / "missing-folder").empty());
}

TEST_F(FilesTest, ListCreateAndCopy) {
    ASSERT_TRUE(Files::CreateFolders(dir / "a" / "b"));
    EXPECT_TRUE(Files::CreateFolders(dir / "a" / "b")) << "existing folders are fine";
    // Files are created out of alphabetical order so that the listings below show sorting, and
    // each holds its own name so that a copy can be recognised by its content.
    for (const char* name : {"z.json", "m.txt", "a.json", "a/b/deep.json"}) {
        ASSERT_TRUE(Files::WriteText(dir / name, name));
    }
    EXPECT_EQ(Files::ListFiles(dir), (std::vector<fs::path>{dir / "a.json", dir / "m.txt", dir / "z.json"}));
    EXPECT_EQ(Files::ListFiles(dir, ".json"), (std::vector<fs::path>{dir / "a.json", dir / "z.json"}));
    // Paths compare part by part, so folder "a" sorts before "a.json" and the deep file comes
    // first. Comparing plain strings would reverse them, because '.' is less than '/'.
    EXPECT_EQ(Files::ListFiles(dir, ".json", true),
              (std::vector<fs::path>{dir / "a/b/deep.json", dir / "a.json", dir / "z.json"}));

    // The target already exists and must be replaced: z.json held "z.json" before and holds
    // "m.txt" afterwards.
    ASSERT_TRUE(Files::Copy(dir / "m.txt", dir / "z.json"));
    EXPECT_EQ(Files::ReadText(dir / "z.json"), "m.txt");
    EXPECT_TRUE(Files::Exists(dir / "a/b/deep.json"));
}

// Sets locale and data variables for one test and puts the old ones back.
class SystemInfoTest : public FilesTest {
protected:
    // The base runs first to make the folder. Values are copied into strings because the pointer
    // from getenv may not survive later changes to the environment, and unsetting them keeps the
    // machine's own locale and home out of the results.
    void SetUp() override {
        FilesTest::SetUp();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // Overrides go before the folder does, so no later test inherits a data folder that has
        // been deleted.
        SystemInfo::ResetToSystem();
        FilesTest::TearDown();
    }
    // Null removes the variable, which lets a table row tell "not set" apart from "set to empty".
    static void Set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // nullopt marks a variable that did not exist, so TearDown unsets it again instead of leaving
    // it empty.
    std::map<std::string, std::optional<std::string>> saved;
};

// LC_ALL beats LC_MESSAGES, which beats LANG. Encoding and @ suffixes are cut off and letter case
// is normalised, so "DE_at" gives de and AT. The two halves fall back separately: "ja" keeps its
// language and takes US as country, while "12_34" has no usable letters and gives en and US.
TEST_F(SystemInfoTest, LanguageAndCountryComeFromTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* country;
    } cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en", "US"},
        {nullptr, nullptr, "zh_CN.UTF-8", "zh", "CN"},
        {nullptr, nullptr, "pt_BR", "pt", "BR"},
        {nullptr, nullptr, "fr_FR@euro", "fr", "FR"},
        {nullptr, nullptr, "DE_at", "de", "AT"},
        {nullptr, nullptr, "ja", "ja", "US"},
        {nullptr, nullptr, "C", "en", "US"},
        {nullptr, nullptr, "POSIX", "en", "US"},
        {nullptr, nullptr, "C.UTF-8", "en", "US"},
        {nullptr, nullptr, "12_34", "en", "US"},
        {nullptr, nullptr, nullptr, "en", "US"},
        {"ru_RU.UTF-8", "es_ES", "en_GB", "ru", "RU"},
        {"", "es_ES", "en_GB", "es", "ES"},
        {nullptr, nullptr, "en_GB", "en", "GB"},
    };
    // All three variables are set or removed in every row, so nothing carries over from the row
    // before. The answers must follow at once, so the locale cannot be cached between calls.
    for (const Case& c : cases) {
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(SystemInfo::Language(), c.language) << (c.lang ? c.lang : "(none)");
        EXPECT_EQ(SystemInfo::Country(), c.country) << (c.lang ? c.lang : "(none)");
    }
}

TEST_F(SystemInfoTest, OverridesWinUntilReset) {
    Set("LANG", "en_US.UTF-8");
    SystemInfo::SetLanguage("ko");
    SystemInfo::SetCountry("KR");
    SystemInfo::SetDeviceMemoryMB(1024);
    EXPECT_EQ(SystemInfo::Language(), "ko");
    EXPECT_EQ(SystemInfo::Country(), "KR");
    EXPECT_EQ(SystemInfo::DeviceMemoryMB(), 1024);

    // LANG is still en_US here, so "en" shows that the environment is consulted again once the
    // override is gone.
    SystemInfo::ResetToSystem();
    EXPECT_EQ(SystemInfo::Language(), "en");
    EXPECT_GT(SystemInfo::DeviceMemoryMB(), 256) << "this machine has real memory";
}

TEST_F(SystemInfoTest, DataFolderFollowsXdgThenHomeAndIsCreated) {
    Set("HOME", (dir / "home").c_str());
    Set("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(SystemInfo::DataFolder(), dir / "xdg" / "lanesplit");
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "lanesplit"));

    // A relative XDG_DATA_HOME is passed over in favour of HOME, and the last check in this group
    // makes sure that no such folder appeared in the working directory.
    Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(SystemInfo::DataFolder(), dir / "home" / ".local" / "share" / "lanesplit");
    EXPECT_TRUE(fs::is_directory(dir / "home" / ".local" / "share" / "lanesplit"));
    EXPECT_FALSE(fs::exists("relative"));

    // An explicit folder is used exactly as given, with no application name appended, and its
    // missing parents are created too.
    SystemInfo::SetDataFolder(dir / "cli" / "data");
    EXPECT_EQ(SystemInfo::DataFolder(), dir / "cli" / "data");
    EXPECT_TRUE(fs::is_directory(dir / "cli" / "data"));
    // An empty path lifts the override; XDG_DATA_HOME is still relative, so the answer is the one
    // below HOME again.
    SystemInfo::SetDataFolder({});
    EXPECT_EQ(SystemInfo::DataFolder(), dir / "home" / ".local" / "share" / "lanesplit");
}

TEST_F(SystemInfoTest, DataFolderThatCannotBeMadeIsReported) {
    ASSERT_TRUE(Files::WriteText(dir / "plain", "x"));
    SystemInfo::SetDataFolder(dir / "plain" / "data");
    // Created after SetDataFolder, so the error it catches comes from DataFolder, where the folder
    // is actually made. The path is still returned, and a caller cannot tell from it that creation
    // failed.
    MemoryLogSink sink;
    EXPECT_EQ(SystemInfo::DataFolder(), dir / "plain" / "data");
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot create the data folder"));
}

}  // namespace
