/*
 * Runs the asset store, template building and scene loading against a live engine whose asset root
 * is a temporary folder. Each test writes JSON into that folder, asks for it by an address without
 * the extension, and calls Frame() to let asynchronous work finish. TemplateTest adds a registered
 * component type, so that JSON keys can be matched to C++ fields. Failures are checked from
 * several sides: the null or failed result, the error text, the lines caught by the fixture's log
 * sink, and the entries or objects left behind.
 */
#include "support/TestEngine.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/SceneLoading.h"
#include "engine/asset/Template.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A scratch asset folder with the files each test writes.
class AssetTest : public ::testing::Test {
protected:
    // The folder must exist before the engine gets it as its asset root. A scene is then created
    // because the template tests count objects in the active scene.
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("lanesplit_assets_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run that had the same process id would otherwise bring its
        // files into this test.
        fs::remove_all(root);
        fs::create_directories(root);
        eng::EngineConfig config;
        config.assetRoot = root;
        engine = std::make_unique<eng::Engine>(std::move(config));
        engine->Scenes().CreateScene("Test");
    }
    // The engine goes first, so nothing it owns can still be using the folder when that is
    // deleted.
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }
    // Takes a path relative to the root, with its extension, and replaces any earlier content. The
    // stream is a temporary, so it is flushed and closed when the statement ends and the file is
    // complete before a load reads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    void Frame() { engine->Frame(1.0f / 60); }

    fs::path root;
    // Built with the fixture, so it already captures while SetUp starts the engine. Being declared
    // before the engine, it is also destroyed after it.
    eng::MemoryLogSink logs;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(AssetTest, SharedLoadCompletesOnALaterFrameAndCountsReferences) {
    Write("config/a.json", R"({"x": 1})");
    eng::AssetStore& store = engine->Assets();
    int calls = 0;
    auto h1 = store.LoadAsync<eng::JsonAsset>("config/a");
    // The second request joins the load in flight but still takes its own reference, which is why
    // RefCount is 2 further down.
    auto h2 = store.LoadAsync<eng::JsonAsset>("config/a");
    h1.OnCompleted([&](auto&) { ++calls; });
    h2.OnCompleted([&](auto&) { ++calls; });
    EXPECT_FALSE(h1.IsDone()) << "never completes inside the call";
    EXPECT_TRUE(h1 == h2) << "one load for both";
    Frame();
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(h1.Succeeded());
    EXPECT_EQ(h1.Get()->data["x"], 1);
    EXPECT_EQ(store.RefCount("config/a", typeid(eng::JsonAsset)), 2);
    // The count goes from 2 to 1 here and the entry stays; the next release takes it to 0 and the
    // entry goes.
    store.Release<eng::JsonAsset>("config/a");
    EXPECT_EQ(store.EntryCount(), 1u);
    store.Release<eng::JsonAsset>("config/a");
    EXPECT_EQ(store.EntryCount(), 0u);
    store.Release<eng::JsonAsset>("config/a");  // more releases than loads are harmless
    store.Release<eng::JsonAsset>("never/loaded");
    // Same address as another type: its own entry.
    store.LoadNow<eng::TextAsset>("config/a");
    store.LoadNow<eng::JsonAsset>("config/a");
    EXPECT_EQ(store.EntryCount(), 2u);
}

TEST_F(AssetTest, FailuresCompleteWithOneLogLineAndRetryFresh) {
    Write("config/bad.json", "{ not json");
    eng::AssetStore& store = engine->Assets();
    struct Case {
        const char* address;
        const char* inLog;
    };
    // An address that climbs out of the root gives the same message as an absent file, while a
    // file that exists but does not parse gets its own.
    for (const Case& c : {Case{"config/missing", "no such asset"}, Case{"config/bad", "malformed JSON"},
                          Case{"../escape", "no such asset"}}) {
        // Cleared for each case, so that the count of one belongs to this address alone.
        logs.Clear();
        bool failed = false;
        auto h = store.LoadAsync<eng::JsonAsset>(c.address);
        h.OnCompleted([&](auto& op) { failed = !op.Succeeded(); });
        Frame();
        EXPECT_TRUE(failed) << c.address;
        EXPECT_EQ(logs.Count(c.inLog), 1u) << c.address;
        EXPECT_EQ(store.EntryCount(), 0u) << "a failed entry goes";
    }
    // This address failed in the first case above. A result now shows that the failure was not
    // remembered.
    Write("config/missing.json", "[]");
    EXPECT_NE(store.LoadNow<eng::JsonAsset>("config/missing"), nullptr) << "a new request loads afresh";
}

TEST_F(AssetTest, ReleaseWhileLoadingFreesAfterCompletion) {
    Write("config/a.json", "{}");
    eng::AssetStore& store = engine->Assets();
    bool completed = false;
    auto h = store.LoadAsync<eng::JsonAsset>("config/a");
    h.OnCompleted([&](auto&) { completed = true; });
    // The count drops to 0 before the load has finished. The entry is still there until the next
    // frame completes the load, and the callback runs even though nobody holds a reference any
    // more.
    store.Release<eng::JsonAsset>("config/a");
    EXPECT_EQ(store.EntryCount(), 1u) << "kept while in flight";
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(store.EntryCount(), 0u);
}

// A probe with one field for each kind of value the tests put in JSON: numbers, a list, a colour,
// a reference to an object and one to a component. Awake copies what it sees, so a test can tell a
// field set before Awake from one set later.
class Spinner : public eng::Component {
public:
    float speed = 0;
    uint32_t count = 0;
    std::vector<int> lanes;
    eng::Color tint;
    eng::Ref<eng::GameObject> wheel;
    eng::Ref<Spinner> other;
    // This and wheelAtAwake are not registered as fields, so only Awake changes them. Their
    // defaults differ from what the test expects, so an Awake that never ran shows up as well.
    float speedAtAwake = -1;
    bool wheelAtAwake = false;
    void Awake() override {
        speedAtAwake = speed;
        wheelAtAwake = bool(wheel);
    }
};

class TemplateTest : public AssetTest {
protected:
    // The base SetUp must run first, because the registry belongs to the engine it creates. Each
    // test has a new engine and therefore registers Spinner afresh.
    void SetUp() override {
        AssetTest::SetUp();
        engine->Registry()
            .Register<Spinner>("Spinner")
            .Field("speed", &Spinner::speed)
            .Field("count", &Spinner::count)
            .Field("lanes", &Spinner::lanes)
            .Field("tint", &Spinner::tint)
            .Field("wheel", &Spinner::wheel)
            .Field("other", &Spinner::other);
    }
};

TEST_F(TemplateTest, InstantiatesWithFieldsAndInTemplateReferencesBeforeAwake) {
    // Reference paths start below the template's root: "Body/Wheel" is the grandchild of Bike. The
    // field type decides what a path yields, so "Body" in the component reference other gives the
    // Spinner on that node, not the node itself.
    Write("prefabs/Bike.json", R"({
      "name": "Bike", "tag": "Player", "layer": 8,
      "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
      "components": [{"type": "Spinner", "speed": 4.5, "lanes": [1, 2], "tint": "#FF000080",
                      "wheel": "Body/Wheel", "other": "Body"}],
      "children": [{"name": "Body", "components": [{"type": "Spinner"}],
                    "children": [{"name": "Wheel", "active": false}]}]
    })");
    auto t = engine->Assets().LoadNow<eng::Template>("prefabs/Bike");
    ASSERT_NE(t, nullptr);
    eng::GameObject* bike = eng::Instantiate(*t);
    ASSERT_NE(bike, nullptr);
    auto* s = bike->GetComponent<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(bike->tag(), "Player");
    EXPECT_EQ(bike->layer(), 8);
    EXPECT_FLOAT_EQ(bike->transform().position().y, 2);
    EXPECT_FLOAT_EQ(s->speedAtAwake, 4.5f) << "fields are set before Awake";
    EXPECT_TRUE(s->wheelAtAwake) << "references are resolved before Awake";
    EXPECT_EQ(s->lanes, (std::vector<int>{1, 2}));
    // The last two hex digits of the colour are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(s->wheel.Get(), &bike->transform().Find("Body/Wheel")->gameObject());
    // A node that starts inactive can still be the target of a reference and be found by path.
    EXPECT_FALSE(s->wheel->activeSelf());
    EXPECT_EQ(s->other.Get(), bike->transform().Find("Body")->gameObject().GetComponent<Spinner>());
    EXPECT_TRUE(eng::IsTemplateInstance(bike));
}

TEST_F(TemplateTest, MalformedTemplatesFailNamingFilePathAndField) {
    // The message is compared whole, so the wording, the object path and the way numbers are
    // printed are all fixed by these cases.
    struct Case {
        const char* json;
        const char* message;
    };
    // The large numbers are chosen for what a cast would make of them: 4294967301 is 2^32 + 5,
    // which cut to 32 bits is 5, a valid layer. 1e39 fits a double but not a float, and 1e10 does
    // not fit an int. A bad list element is named by its index. An object whose own name is
    // unreadable is reported as '<root>', or by its parent's path if it is a child.
    const Case cases[] = {
        {R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Nope"}]}]})",
         "T.json: object 'R/C': unknown component type 'Nope'"},
        {R"({"name": "R", "components": [{"type": "Spinner", "spead": 1}]})",
         "T.json: object 'R': component 'Spinner' has no field 'spead'"},
        {R"({"name": "R", "components": [{"type": "Spinner", "speed": "fast"}]})",
         "T.json: object 'R': Spinner.speed: expected a number"},
        {R"({"name": "R", "components": [{"type": "Spinner", "wheel": "Missing/Node"}]})",
         "T.json: no node at path 'Missing/Node'"},
        {R"({"name": "R", "layer": 40})", "T.json: object 'R': layer: expected an integer 0-31, not 40"},
        // Numbers out of range for their field are refused, not cast.
        {R"({"name": "R", "layer": 4294967301})", "T.json: object 'R': layer: expected an integer 0-31, not 4294967301"},
        {R"({"name": "R", "layer": -1})", "T.json: object 'R': layer: expected an integer 0-31, not -1"},
        {R"({"name": "R", "layer": 5.0})", "T.json: object 'R': layer: expected an integer 0-31, not 5.0"},
        {R"({"name": "R", "components": [{"type": "Spinner", "speed": 1e39}]})",
         "T.json: object 'R': Spinner.speed: number 1e+39 is out of range"},
        {R"({"name": "R", "components": [{"type": "Spinner", "count": -1}]})",
         "T.json: object 'R': Spinner.count: number -1 is out of range"},
        {R"({"name": "R", "components": [{"type": "Spinner", "lanes": [1, 1e10]}]})",
         "T.json: object 'R': Spinner.lanes: [1] number 10000000000.0 is out of range"},
        {R"({"name": "R", "components": [{"type": "Spinner", "lanes": [4294967301]}]})",
         "T.json: object 'R': Spinner.lanes: [0] number 4294967301 is out of range"},
        {R"({"name": "R", "transform": {"scale": [1, 1e39, 1]}})",
         "T.json: object 'R': transform.scale: [1] number 1e+39 is out of range"},
        // A name that is not text used to throw out of the builder.
        {R"({"name": 5})", "T.json: object '<root>': name: expected a string"},
        {R"({"name": "R", "children": [{"name": ["C"]}]})", "T.json: object 'R': name: expected a string"},
        {R"({"name": "R", "colour": 1})", "T.json: object 'R': unknown key 'colour'"},
    };
    for (const Case& c : cases) {
        Write("T.json", c.json);
        // Loading succeeds for every case, since the text is valid JSON; the faults come out only
        // when the template is instantiated. The temporary string lives until the end of this
        // statement, long enough for the call.
        auto t = eng::Template::Load(root / "T.json", *std::make_unique<std::string>());
        ASSERT_NE(t, nullptr);
        // Taken before the attempt, so that objects built ahead of the fault and not removed again
        // would show as a difference.
        size_t before = engine->Scenes().ActiveScene()->ObjectCount();
        logs.Clear();
        std::string error;
        EXPECT_EQ(eng::Instantiate(*t, nullptr, &error), nullptr) << c.json;
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.message));
        EXPECT_EQ(engine->Scenes().ActiveScene()->ObjectCount(), before) << "nothing is left behind";
    }
}

TEST_F(TemplateTest, ChildrenNestedTooDeepAreRefused) {
    // Built as JSON in code, so the reader's own depth bound does not get there first.
    for (size_t depth : {eng::kMaxTemplateDepth, eng::kMaxTemplateDepth + 1, size_t(2000)}) {
        nlohmann::json node = {{"name", "N"}};
        // Each turn wraps the tree so far as the only child of a new node. Starting from one node,
        // depth - 1 turns give exactly depth levels: for 3, two turns.
        for (size_t i = 1; i < depth; ++i) node = {{"name", "N"}, {"children", nlohmann::json::array({std::move(node)})}};
        logs.Clear();
        std::string error;
        eng::GameObject* built = eng::InstantiateNode(node, "Deep.json", nullptr, &error);
        if (depth <= eng::kMaxTemplateDepth) {
            EXPECT_NE(built, nullptr) << depth;
            // Destroyed at once, not at a later frame, because the object count is checked to be 0
            // a few lines below.
            eng::DestroyImmediate(built);
        } else {
            EXPECT_EQ(built, nullptr) << depth;
            EXPECT_NE(error.find("children nested deeper than 256 levels"), std::string::npos) << error.substr(0, 80);
            // One line however far the tree goes past the bound, 2000 levels included.
            EXPECT_EQ(logs.Count("nested deeper"), 1u);
        }
        EXPECT_EQ(engine->Scenes().ActiveScene()->ObjectCount(), 0u);
    }
}

// Every file goes through one reader: parse errors, numbers beyond a double and nesting beyond
// the bound fail the load with one line naming the file, the path and the key.
TEST_F(TemplateTest, UnreadableJsonFailsTheLoadWithOneLineNamingPathAndKey) {
    struct Case {
        const char* address;
        std::string text;
        std::string message;
    };
    // Twenty steps of "[0]", 60 characters, are what remains of a long path on either side of the
    // dots.
    std::string deepTail;
    for (int i = 0; i < 20; ++i) deepTail += "[0]";
    // 1e400 is beyond even a double, so the reader refuses it wherever it stands, also under a key
    // that templates do not know, and quotes it as it was written. The 5000 brackets are properly
    // closed, so depth is the only fault in that text. A scene's name of the wrong type already
    // fails the load, whereas a template's fails on instantiation.
    const Case cases[] = {
        {"prefabs/T", R"({"name": "R", "unread": 1e400})", "T.json: key 'unread': number 1e400 is out of range"},
        {"prefabs/T", R"({"name": "R", "children": [{"name": "C"}, {"rect": {"sizeDelta": [1, -1e400]}}]})",
         "T.json: at 'children[1].rect.sizeDelta', key '[1]': number -1e400 is out of range"},
        {"prefabs/T", R"({"name": "R",)", "T.json: key 'name': malformed JSON at byte"},
        // The path of a deep value is cut in the middle.
        {"prefabs/T", std::string(5000, '[') + std::string(5000, ']'),
         "T.json: at '" + deepTail + "..." + deepTail + "', key '[0]': nested deeper than 512 levels"},
        {"prefabs/T", R"({"a":)" + std::string(600, '[') + "1" + std::string(600, ']') + R"(, "b": 1})",
         "nested deeper than 512 levels"},
        {"config/C", R"([{"v": 1E+999}])", "C.json: at '[0]', key 'v': number 1E+999 is out of range"},
        {"scenes/S", R"({"name": 7, "objects": []})", "S.json: key 'name': expected a string"},
        {"scenes/S", R"({"name": "S", "objects": [{"name": "X", "layer": 1e400}]})",
         "S.json: at 'objects[0]', key 'layer': number 1e400 is out of range"},
    };
    for (const Case& c : cases) {
        // Cut short because one of the texts is 10000 characters long.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string file = std::string(c.address) + ".json";
        Write(file, c.text);
        logs.Clear();
        std::string error;
        std::string address = c.address;
        // The folder part of the address picks the asset type, so templates, plain JSON and scenes
        // run through the same checks.
        bool loaded = address.starts_with("prefabs")  ? engine->Assets().LoadNow<eng::Template>(address, &error) != nullptr
                      : address.starts_with("config") ? engine->Assets().LoadNow<eng::JsonAsset>(address, &error) != nullptr
                                                      : engine->Assets().LoadNow<eng::SceneAsset>(address, &error) != nullptr;
        EXPECT_FALSE(loaded);
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 200);
        EXPECT_EQ(logs.Count(file), 1u) << "one line";
        EXPECT_EQ(engine->Assets().EntryCount(), 0u);
        fs::remove(root / file);
    }
}

TEST_F(TemplateTest, SceneLoadsReplaceOrAddAndFailCleanly) {
    Write("scenes/Menu.json", R"({"name": "Menu", "objects": [{"name": "Camera"}, {"name": "Light"}]})");
    Write("scenes/Broken.json", R"({"name": "Broken", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    eng::GameObject* old = eng::GameObject::Create("Old");
    // The reference turns false once its object is destroyed, so it can be tested after the load
    // when the raw pointer can no longer be used.
    eng::Ref<eng::GameObject> oldRef(old);

    auto op = eng::SceneLoading::LoadAsync("Menu");
    EXPECT_FALSE(op->IsDone());
    Frame();
    Frame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_FALSE(oldRef) << "a single load replaces the scenes";
    EXPECT_EQ(engine->Scenes().ActiveScene()->name(), "Menu");
    EXPECT_NE(eng::GameObject::Find("Light"), nullptr);

    // Read without a frame in between: this failure is known when the call returns, unlike the one
    // below.
    auto missing = eng::SceneLoading::LoadAsync("Nowhere");
    EXPECT_TRUE(missing->Failed()) << "a missing scene fails at once";

    bool called = false;
    // This file exists and is valid JSON, but names an unknown component type. The failure is
    // therefore looked for in the callback, after frames have run.
    auto broken = eng::SceneLoading::LoadAsync("Broken", eng::LoadSceneMode::Additive);
    broken->OnCompleted([&](eng::SceneLoadOp& o) { called = o.Failed(); });
    Frame();
    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(engine->Scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_NE(eng::GameObject::Find("Light"), nullptr) << "a failed additive load leaves the others";
}

TEST_F(TemplateTest, HeldActivationWaitsForPermission) {
    Write("scenes/Menu.json", R"({"objects": []})");
    auto op = eng::SceneLoading::LoadAsync("Menu", eng::LoadSceneMode::Single, false);
    // Five frames are more than the two that complete an ordinary load above, so only the withheld
    // permission can be keeping the operation open.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(op->IsDone());
    // Progress stands at 0.9 while the scene waits to be activated.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->IsDone());
}

}  // namespace
