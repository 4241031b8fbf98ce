// The local cloud-save emulation on the preferences store.

#include "PlatformFixture.h"

#include "platform/LocalHostCloudArchiveServer.h"
#include "platform/VoJson.h"

#include "engine/prefs/Preferences.h"

using namespace Vorlix;

namespace {

class CloudArchiveTest : public platformtest::PlatformFixture {
protected:
    static eng::Preferences& Prefs() { return eng::Preferences::Current(); }
    // Reads the raw text from the preferences and goes round the server, so a test sees what was
    // really written. The result is empty if the key is absent.
    static std::string Stored() { return Prefs().GetString(LocalHostCloudArchiveServer::kPrefsKey, ""); }

    // The lambda writes to a local by reference, which works because the server answers before
    // GetKeys returns. A failure is swallowed and shows up as an empty result.
    static std::string Keys(LocalHostCloudArchiveServer& server) {
        std::string out;
        server.GetKeys([&out](const CloudArchiveGetKeysResult& r) { out = VoJson::ToJson(r); }, [](const std::string&) {});
        return out;
    }
    static std::string Data(LocalHostCloudArchiveServer& server, const std::string& key) {
        std::string out;
        server.GetData(key, [&out](const CloudArchiveGetDateResult& r) { out = VoJson::ToJson(r); }, [](const std::string&) {});
        return out;
    }
};

TEST_F(CloudArchiveTest, StartsEmptyWithoutAStoredKey) {
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    server.StartServer(30);
    EXPECT_EQ(Keys(server), R"({"KeyVersion":[]})");
    // An unknown key isn't an error: it answers with version 0 and no content, so a caller has to
    // look at the version.
    EXPECT_EQ(Data(server, "slot"), R"({"Key":"slot","Version":0,"Content":""})");
    EXPECT_EQ(eng::GameObject::Find("本地云存档模拟"), &server.gameObject());
}

TEST_F(CloudArchiveTest, WritesReplaceByKeyAndAreSavedAtOnce) {
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    server.StartServer(30);
    server.SetData("slot", 1, "old");
    server.SetData("other", 5, "x");
    // The second write to the same key replaces the record but keeps its place, which is why slot
    // still comes first in the stored text.
    server.SetData("slot", 2, "new");
    EXPECT_EQ(Stored(), R"({"slot":{"Key":"slot","Version":2,"Content":"new"},"other":{"Key":"other","Version":5,"Content":"x"}})");
    // SetData saves by itself; no UploadSync was called.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_EQ(Keys(server), R"({"KeyVersion":[{"key":"slot","version":2},{"key":"other","version":5}]})");
    EXPECT_TRUE(server.Cache().Data.empty()) << "the cache is the copy taken at start";
}

TEST_F(CloudArchiveTest, RecordsSurviveARestart) {
    // Has to be stored before StartServer, which takes its copy at that point. The content is
    // itself JSON but is kept as plain text, with its quotes escaped.
    Prefs().SetString(LocalHostCloudArchiveServer::kPrefsKey, R"({"slot":{"Key":"slot","Version":7,"Content":"{\"coins\":3}"}})");
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    server.StartServer(30);
    EXPECT_EQ(Data(server, "slot"), R"({"Key":"slot","Version":7,"Content":"{\"coins\":3}"})");
    EXPECT_EQ(server.Cache().Data.size(), 1u);
}

TEST_F(CloudArchiveTest, AutoSyncTimeDefaultsToFive) {
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    // Zero and negative times both fall back to 5, while 30 is taken as given. The same server is
    // started three times, so a repeated start has to take over the new value.
    for (auto [given, expected] : {std::pair{0, 5.0f}, {-3, 5.0f}, {30, 30.0f}}) {
        server.StartServer(given);
        EXPECT_EQ(server.AutoSyncTime(), expected) << given;
        EXPECT_TRUE(server.IsRunning());
    }
}

// Whatever cannot be read whole is copied aside before the next write replaces it; what can be
// read is kept, and the game starts either way.
TEST_F(CloudArchiveTest, DamagedStoredTextIsKeptAsideBeforeTheNextWrite) {
    struct Case {
        const char* name;
        std::string stored;
        const char* keys;     // after the start
        const char* logLine;  // the error at the start
    };
    // The first two texts can't be parsed at all, so nothing is kept. In the third, record a is
    // whole, b isn't an object and is dropped, and c keeps its content but falls back to version
    // 0.
    const Case cases[] = {
        {"cut short", "{\"slot\":{\"Key\":\"slot\",\"Version\":", R"({"KeyVersion":[]})", "could not be read; starting empty"},
        {"nested too deep", "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + ",\"b\":1}", R"({"KeyVersion":[]})",
         "could not be read; starting empty"},
        {"one bad record",
         R"({"a":{"Key":"a","Version":1,"Content":"x"},"b":5,"c":{"Key":"c","Version":"v2","Content":"y"}})",
         R"({"KeyVersion":[{"key":"a","version":1},{"key":"c","version":0}]})", "parts of the local cloud save could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy left by the previous row, which could otherwise hide a missing one.
        Prefs().DeleteKey(LocalHostCloudArchiveServer::kUnreadableKey);
        Prefs().SetString(LocalHostCloudArchiveServer::kPrefsKey, c.stored);
        logs().Clear();
        LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
        server.StartServer(30);
        EXPECT_EQ(Keys(server), c.keys);
        EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, c.logLine));
        // The first write after the damaged start is what would destroy the old text, so the copy
        // has to be made by then.
        server.SetData("slot", 1, "fresh");
        // The whole original text is expected, not just the parts that failed.
        EXPECT_EQ(Prefs().GetString(LocalHostCloudArchiveServer::kUnreadableKey, ""), c.stored);
        EXPECT_EQ(Data(server, "slot"), R"({"Key":"slot","Version":1,"Content":"fresh"})");
    }
    // The log is cleared in each round, so these lines come from the last row; a row added after
    // it would break both checks.
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Warning, "LocalHostCloudArchive: b: expected an object; the entry is skipped"));
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Warning, "LocalHostCloudArchive: c.Version: expected a whole number; left at its default"));
}

TEST_F(CloudArchiveTest, UseBeforeStartLoadsFirstSoNothingStoredIsLost) {
    Prefs().SetString(LocalHostCloudArchiveServer::kPrefsKey, R"({"keep":{"Key":"keep","Version":1,"Content":"k"}})");
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    // StartServer isn't called. Had the write begun from an empty set, it would have replaced the
    // stored text and lost the older record.
    server.SetData("new", 1, "n");
    EXPECT_EQ(Keys(server), R"({"KeyVersion":[{"key":"keep","version":1},{"key":"new","version":1}]})");
}

TEST_F(CloudArchiveTest, UploadSyncSavesAndClearsTheFlag) {
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    server.StartServer(30);
    // Takes away the stored text, so that the value below can only have been written by
    // UploadSync.
    Prefs().DeleteKey(LocalHostCloudArchiveServer::kPrefsKey);
    server.UploadSync();
    EXPECT_EQ(Stored(), "{}");
    EXPECT_FALSE(server.Modify());
}

}  // namespace
