/*
 * Runs the asset and scene loaders against a real engine whose asset root is a small temporary
 * folder of JSON files. The tests ask the loader singletons for assets, lists, instances and
 * scenes, then step frames so that pending loads can finish, and look at three things: what the
 * callbacks recorded, how many users the loader counts, and how many references the engine's own
 * store holds. Two counts run side by side throughout: many users may share one loader entry,
 * while that entry holds a single store reference. The singletons are process-wide, so the fixture
 * destroys them around each test, while an engine is still there.
 */
#include "core/AssetLoader.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::JsonAsset;
using eng::TextAsset;

// An engine over a small asset folder of its own, so every load here is one the test wrote.
class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() {
        // The running test's name is part of the path, so tests run side by side in separate
        // processes do not clear each other's files.
        root = fs::path(::testing::TempDir()) /
               ("core_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run cut short may have left files behind. A stale config/late.json, for example, would
        // let the load that has to fail succeed.
        fs::remove_all(root);
        Write("config/a.json", R"({"v": 1})");
        Write("config/b.json", R"({"v": 2})");
        Write("lists/x.json", R"({"v": 10})");
        Write("lists/y.json", R"({"v": 20})");
        Write("prefabs/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        Write("scenes/Level.json", R"({"name": "Level", "objects": [{"name": "Thing"}]})");
        eng::Log::SetConsoleEnabled(false);
        eng::EngineConfig config;
        config.assetRoot = root;
        engine = std::make_unique<eng::Engine>(std::move(config));
        // Gives created objects a scene to live in. The held load test also relies on the name:
        // "Test" must stay active until the new scene is let in.
        engine->Scenes().CreateScene("Test");
        // Entry counts are checked as absolute numbers, so a loader left from earlier in the
        // process must not carry its entries into this test.
        SingletonRegistry::DestroyAll();
    }
    // The order matters: the loader's entries hold references in the engine's store, so the
    // singletons go while the engine still exists, and the files go last, when nothing can read
    // them any more.
    ~AssetLoaderTest() override {
        SingletonRegistry::DestroyAll();
        engine.reset();
        fs::remove_all(root);
    }

    // An ofstream does not create folders, so the parent comes first. The stream is a temporary
    // that closes at the end of its statement, so the file is complete on disk before a load reads
    // it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    // Uses a fixed frame length, so the outcome does not depend on how fast the machine runs.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60.0f);
    }
    // Reads the store's count, not the loader's. The type is part of the lookup because one
    // address can be loaded as several types.
    int StoreRefs(const std::string& address) const { return engine->Assets().RefCount(address, typeid(JsonAsset)); }
    // Dereferences the handle unchecked, so it belongs in callbacks of loads that succeeded.
    static int Value(const eng::AssetHandle<JsonAsset>& h) { return h.Get()->data["v"].get<int>(); }

    fs::path root;
    // Declared before the engine, so it is there before the engine starts and still there when the
    // engine is torn down.
    eng::MemoryLogSink logs;
    std::unique_ptr<eng::Engine> engine;
    // Asks for the instance on each call, because a stored reference would not survive DestroyAll.
    AssetLoader& loader() { return AssetLoader::Instance(); }
};

TEST_F(AssetLoaderTest, LoadsInFlightAreSharedAndReleasedByTheLastUser) {
    std::vector<int> got;
    auto onLoaded = [&](const eng::AssetHandle<JsonAsset>& h) { got.push_back(Value(h)); };
    loader().LoadAsync<JsonAsset>("config/a", onLoaded);
    loader().LoadAsync<JsonAsset>("config/a", onLoaded);
    // The loader's key is the address, an underscore and the type name; the store is asked by the
    // bare address.
    const std::string key = "config/a_JsonAsset";
    EXPECT_EQ(loader().Count(key), 2u);
    EXPECT_EQ(StoreRefs("config/a"), 1);  // one load for both users
    EXPECT_TRUE(got.empty());

    Step();
    EXPECT_EQ(got, (std::vector<int>{1, 1}));

    // A third user of a completed entry is answered at once.
    loader().LoadAsync<JsonAsset>("config/a", onLoaded);
    EXPECT_EQ(got.size(), 3u);

    // Three loads need three releases. The count goes from 3 to 1 here and the entry keeps its one
    // store reference; the release after the checks brings it to 0 and hands that reference back.
    loader().Release<JsonAsset>("config/a");
    loader().Release<JsonAsset>("config/a");
    EXPECT_TRUE(loader().IsCached(key));
    EXPECT_EQ(StoreRefs("config/a"), 1);
    loader().Release<JsonAsset>("config/a");
    EXPECT_FALSE(loader().IsCached(key));
    EXPECT_EQ(StoreRefs("config/a"), 0);

    // Surplus releases must neither push a count below zero nor create an entry for an unknown
    // key.
    loader().Release<JsonAsset>("config/a");       // more releases than loads
    loader().Release<JsonAsset>("never/loaded");   // and one never loaded
    EXPECT_EQ(loader().EntryCount(), 0u);
}

// Without callbacks a load still counts as a use and needs its release. The type name in the key
// keeps the two entries apart, so releasing the text one leaves the JSON one cached.
TEST_F(AssetLoaderTest, SameAddressAsTwoTypesGivesTwoEntries) {
    loader().LoadAsync<JsonAsset>("config/a", nullptr);
    loader().LoadAsync<TextAsset>("config/a", nullptr);
    EXPECT_TRUE(loader().IsCached("config/a_JsonAsset"));
    EXPECT_TRUE(loader().IsCached("config/a_TextAsset"));
    Step();
    loader().Release<TextAsset>("config/a");
    EXPECT_TRUE(loader().IsCached("config/a_JsonAsset"));
    EXPECT_EQ(loader().EntryCount(), 1u);
}

TEST_F(AssetLoaderTest, FailedLoadCallsEveryWaiterAndANewLoadStartsAfresh) {
    int loaded = 0, failed = 0;
    auto onLoaded = [&](const eng::AssetHandle<JsonAsset>&) { ++loaded; };
    auto onFailed = [&] { ++failed; };
    loader().LoadAsync<JsonAsset>("config/late", onLoaded, onFailed);
    loader().LoadAsync<JsonAsset>("config/late", onLoaded, onFailed);
    Step();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failed, 2);
    // A failed load drops its entry by itself; its waiters have nothing to release.
    EXPECT_FALSE(loader().IsCached("config/late_JsonAsset"));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "资源加载失败config/late_JsonAsset"));

    // The file appears only after the failure. A value of 3 shows that the failure was not
    // remembered and that the second request read the disk again.
    Write("config/late.json", R"({"v": 3})");
    int value = 0;
    loader().LoadAsync<JsonAsset>("config/late", [&](const eng::AssetHandle<JsonAsset>& h) { value = Value(h); });
    Step();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(loader().Count("config/late_JsonAsset"), 1u);
}

// Releasing during a load takes the user count to 0 but leaves the entry, so the finished load
// still has a place to arrive. Only then is the entry dropped and the store reference given back,
// without calling the user who left.
TEST_F(AssetLoaderTest, ReleaseInFlightKeepsTheEntryUntilTheLoadCompletes) {
    int calls = 0;
    auto onLoaded = [&](const eng::AssetHandle<JsonAsset>&) { ++calls; };
    loader().LoadAsync<JsonAsset>("config/a", onLoaded);
    loader().Release<JsonAsset>("config/a");
    EXPECT_TRUE(loader().IsCached("config/a_JsonAsset"));
    EXPECT_EQ(loader().Count("config/a_JsonAsset"), 0u);
    Step();
    EXPECT_EQ(calls, 0);  // its only user had let go
    EXPECT_FALSE(loader().IsCached("config/a_JsonAsset"));
    EXPECT_EQ(StoreRefs("config/a"), 0);

    // Released and asked for again while in flight: the load is shared, the new user is answered.
    loader().LoadAsync<JsonAsset>("config/b", [&](const eng::AssetHandle<JsonAsset>&) { calls += 10; });
    loader().Release<JsonAsset>("config/b");
    loader().LoadAsync<JsonAsset>("config/b", onLoaded);
    EXPECT_EQ(StoreRefs("config/b"), 1);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader().Count("config/b_JsonAsset"), 1u);
}

TEST_F(AssetLoaderTest, ListLoadsAreKeyedByOrderAndMergeFolders) {
    std::vector<int> each;
    std::vector<int> all;
    auto onEach = [&](const std::shared_ptr<JsonAsset>& a) { each.push_back(a->data["v"].get<int>()); };
    auto onAll = [&](const std::vector<std::shared_ptr<JsonAsset>>& list) {
        for (auto& a : list) all.push_back(a->data["v"].get<int>());
    };
    // A folder key and an address key; the address also lies in no folder named here.
    loader().LoadAssets<JsonAsset>(onEach, onAll, {"lists", "config/a"});
    Step();
    EXPECT_EQ(each, (std::vector<int>{10, 20, 1}));
    EXPECT_EQ(all, (std::vector<int>{10, 20, 1}));
    EXPECT_EQ(loader().ListCount("lists_config/a_JsonAsset"), 1u);

    // The list is cached now, so the completion callback must run inside the call, with no frame
    // stepped. The 2 in the log line is the number of users after this second load.
    all.clear();
    loader().LoadAssets<JsonAsset>(onEach, onAll, {"lists", "config/a"});
    EXPECT_EQ(all, (std::vector<int>{10, 20, 1}));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "AA LOAD: lists_config/a_JsonAsset,2"));

    // The same names in another order make another key and so a second entry.
    loader().LoadAssets<JsonAsset>(nullptr, nullptr, {"config/a", "lists"});
    EXPECT_TRUE(loader().IsCached("config/a_lists_JsonAsset"));
    EXPECT_EQ(loader().EntryCount(), 2u);

    // Releases must name the keys in the order used for loading: two for the first entry, one for
    // the reversed one.
    loader().ReleaseAssets<JsonAsset>({"lists", "config/a"});
    loader().ReleaseAssets<JsonAsset>({"lists", "config/a"});
    loader().ReleaseAssets<JsonAsset>({"config/a", "lists"});
    // The reversed list has not had a frame since it was requested, so its entry can only go once
    // that load completes.
    Step();
    EXPECT_EQ(loader().EntryCount(), 0u);
    EXPECT_EQ(StoreRefs("lists/x"), 0);
    EXPECT_EQ(StoreRefs("config/a"), 0);
}

// LoadAsync("config/a") and LoadAssets({"config/a"}) both make the key text "config/a_JsonAsset";
// either order keeps two entries, each answered with its own kind of result.
TEST_F(AssetLoaderTest, ASingleLoadAndAListLoadOfOneKeyStayApart) {
    const std::string key = "config/a_JsonAsset";
    for (bool singleFirst : {true, false}) {
        SCOPED_TRACE(singleFirst ? "single first" : "list first");
        // Both are reset each round, so a value left from the first order cannot satisfy the
        // checks of the second.
        int single = 0;
        size_t listed = 0;
        auto loadSingle = [&] { loader().LoadAsync<JsonAsset>("config/a", [&](const auto& h) { single = Value(h); }); };
        auto loadList = [&] { loader().LoadAssets<JsonAsset>(nullptr, [&](const auto& all) { listed = all.size(); }, {"config/a"}); };
        if (singleFirst) {
            loadSingle();
            loadList();
        } else {
            loadList();
            loadSingle();
        }
        Step();
        // And once more each, now that both are cached.
        loadSingle();
        loadList();
        // This is the "v" stored in a.json, not a number of calls; the list result below is the
        // number of assets delivered.
        EXPECT_EQ(single, 1);
        EXPECT_EQ(listed, 1u);
        EXPECT_EQ(loader().Count(key), 2u);
        EXPECT_EQ(loader().ListCount(key), 2u);
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "AA LOAD: " + key + ",2"));
        // Each kind was loaded twice, so each needs two releases of its own kind. The second round
        // then starts with an empty loader.
        for (int i = 0; i < 2; ++i) {
            loader().Release<JsonAsset>("config/a");
            loader().ReleaseAssets<JsonAsset>({"config/a"});
        }
        EXPECT_EQ(loader().EntryCount(), 0u);
        EXPECT_EQ(StoreRefs("config/a"), 0);
    }
}

// One missing part fails the whole list: the completion callback stays silent, and the reference
// already taken on config/a is returned.
TEST_F(AssetLoaderTest, FailedListLoadLogsItsKeyAndGivesBackTheParts) {
    bool all = false, failed = false;
    loader().LoadAssets<JsonAsset>(nullptr, [&](const auto&) { all = true; }, {"config/a", "config/missing"},
                                   [&] { failed = true; });
    Step();
    EXPECT_FALSE(all);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "资源加载失败config/a_config/missing_JsonAsset"));
    EXPECT_EQ(loader().EntryCount(), 0u);
    EXPECT_EQ(StoreRefs("config/a"), 0);
}

TEST_F(AssetLoaderTest, InstancesGoBackThroughReleaseInstance) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    // This call is synchronous, so the object and its children can be used without stepping a
    // frame. The instance holds one reference on its template.
    eng::GameObject* box = loader().Instantiate("prefabs/Box", &parent->transform());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().parent(), &parent->transform());
    EXPECT_NE(box->transform().Find("Lid"), nullptr);
    EXPECT_EQ(engine->Assets().RefCount("prefabs/Box", typeid(eng::Template)), 1);

    // The Ref turns false once the object is destroyed, which a raw pointer could not show; box
    // must not be used after the release.
    eng::Ref<eng::GameObject> boxRef(box);
    loader().ReleaseInstance(box);
    Step();
    EXPECT_FALSE(boxRef);
    EXPECT_EQ(engine->Assets().RefCount("prefabs/Box", typeid(eng::Template)), 0);
    EXPECT_FALSE(logs.Contains("aa 没有关联"));

    // An object the loader did not create is destroyed all the same, but with a warning that names
    // it.
    eng::Ref<eng::GameObject> stray(eng::GameObject::Create("Stray"));
    loader().ReleaseInstance(stray.Get());
    Step();
    EXPECT_FALSE(stray);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "aa 没有关联，强制删除对象 Stray"));
}

TEST_F(AssetLoaderTest, AsyncInstantiationAnswersFailuresAndAGoneParent) {
    std::vector<std::string> results;
    // With the single-callback form a failure arrives as a null object, so the callback has to
    // check for it.
    loader().InstantiateAsync("prefabs/Missing", nullptr,
                              [&](eng::GameObject* g) { results.push_back(g ? g->name() : "null"); });
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    loader().InstantiateWithCallbacks(
        "prefabs/Box", &parent->transform(), [&](eng::GameObject* g) { results.push_back(g->name()); },
        [&] { results.push_back("failed"); });
    loader().InstantiateWithCallbacks(
        "prefabs/Box", nullptr, [&](eng::GameObject* g) { results.push_back(g->name()); }, nullptr);
    // Destroyed at once, so the parent is already gone when the pending load completes. That
    // request must report failure and return its template reference, which leaves 1 for the
    // parentless Box.
    eng::DestroyImmediate(parent);
    Step();
    EXPECT_EQ(results, (std::vector<std::string>{"null", "failed", "Box"}));
    EXPECT_EQ(engine->Assets().RefCount("prefabs/Box", typeid(eng::Template)), 1);  // the one live instance
}

TEST_F(AssetLoaderTest, SceneLoaderCallsBackOnlyForALoadedScene) {
    int loaded = 0;
    SceneLoader::Instance().LoadScene("Level", [&] { ++loaded; });
    // Adds 100 so that a wrong call cannot pass for the right one. The error below is expected
    // before any frame has run.
    SceneLoader::Instance().LoadScene("NoSuchScene", [&] { loaded += 100; });
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "加载游戏主场景失败："));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(engine->Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(engine->Scenes().ActiveScene()->name(), "Level");
}

// Held: the caller gets the handle once the scene is read and lets it in when it likes; without
// anyone to let it in the load would wait for ever, so it goes in with a warning.
TEST_F(AssetLoaderTest, AHeldSceneLoadHandsOutItsHandleAndGoesInWhenAllowed) {
    // Null until the callback hands over the handle, so the assertion after the steps also shows
    // that the callback ran.
    eng::SceneLoadHandle held;
    int heldCalls = 0, loaded = 0;
    SceneLoader::Instance().LoadScene(
        "Level", [&] { ++loaded; }, eng::LoadSceneMode::Single, false,
        [&](eng::SceneLoadHandle op) {
            ++heldCalls;
            held = std::move(op);
        });
    // However many frames pass, a held load stays at 0.9 and the old scene stays active until
    // activation is allowed.
    Step(5);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(heldCalls, 1);
    EXPECT_TRUE(held->IsHeld());
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(engine->Scenes().ActiveScene()->name(), "Test");

    held->AllowActivation();
    Step(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(engine->Scenes().ActiveScene()->name(), "Level");
    EXPECT_EQ(heldCalls, 1);

    // Activation is off again, but no callback takes the handle, so the loader lets the scene in
    // itself and logs the warning.
    SceneLoader::Instance().LoadScene("Level", [&] { ++loaded; }, eng::LoadSceneMode::Additive, false);
    Step(3);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "no one to let it in"));
}

// The templates of instances that went with the old scene are handed back before the callback.
TEST_F(AssetLoaderTest, ASceneLoadUnloadsWhatNothingReferencesThenCallsBack) {
    ASSERT_NE(loader().Instantiate("prefabs/Box"), nullptr);
    ASSERT_EQ(engine->Assets().RefCount("prefabs/Box", typeid(eng::Template)), 1);
    // No reference count can be -1, so a callback that never ran fails the check too.
    int refsAtCallback = -1;
    SceneLoader::Instance().LoadScene("Level", [&] {
        refsAtCallback = engine->Assets().RefCount("prefabs/Box", typeid(eng::Template));
    });
    Step(3);
    EXPECT_EQ(refsAtCallback, 0);
}

TEST_F(AssetLoaderTest, UnloadSceneNeedsAStillLoadedScene) {
    eng::SceneLoadHandle none;
    loader().UnloadScene(none);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "无法卸载场景"));

    // Additive keeps the "Test" scene loaded, so one scene remains after Level is unloaded.
    eng::SceneLoadHandle op = loader().LoadSceneAsync("Level", eng::LoadSceneMode::Additive, true);
    // Bounded, so a load that never finishes fails the assertion below instead of hanging the run.
    for (int i = 0; i < 3 && !op->IsDone(); ++i) Step();
    ASSERT_TRUE(op->IsDone());
    ASSERT_NE(engine->Scenes().GetSceneByName("Level"), nullptr);
    // The null handle above logged the same message, so it has to go before its absence can be
    // checked.
    logs.Clear();
    // Clears the caller's handle, and the scene is gone on return, without a frame in between.
    loader().UnloadScene(op);
    EXPECT_EQ(op, nullptr);
    EXPECT_EQ(engine->Scenes().GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(logs.Contains("无法卸载场景"));
}

}  // namespace
