// The road assembly: which pieces come in which order and where, the one tunnel and whether the
// rider is in it, which road groups a run takes, and what missing pieces do. Tiny piece
// templates (tests/assets/prefabs/RT_*) stand in for the real road.

#include "core/Trel_GM.h"
#include "engine/asset/AssetStore.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "data/TerrainLotExcelData.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using nlohmann::json;

// Steps from the asset directory up to its parent and down into tests/assets. The macro must not
// end in a slash, because parent_path would then only drop the slash and stay in the asset
// directory.
std::filesystem::path TestAssets() { return std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets"; }

// Builds one lot row under the keys the table reader expects. The defaults give a group that runs
// once, has no tunnel and shares the RT_Start and RT_End templates, so a test names only what it
// cares about.
json Group(int id, const std::string& name, std::vector<std::string> inner, int loop = 1, bool tunnel = false,
           const std::string& start = "RT_Start", const std::string& end = "RT_End") {
    return {{"id", id}, {"groupName", name}, {"startRoadPart", start}, {"innerRoadsStr", inner}, {"endRoadPartStr", end},
            {"hasTunnel", tunnel}, {"loopCount", loop}};
}

// The tests follow one pattern: Tables publishes the config, Load builds a road from it, then
// StepRoad or Pass moves the rider and the road's public fields are read. Tables must come before
// Load, because the road finds its groups through that config.
class RoadTest : public ::testing::Test {
protected:
    // Mode and location are static and outlive a test, so each fixture sets them again. They must
    // match the Highway entry that Tables writes, or the road would look for other groups.
    RoadTest() : engine(Options()) {
        GameStateData::gameMode = GameMode::Endless;
        GameStateData::location = Location::Highway;
    }
    // Static because it is called from the constructor's initialiser list, before the engine
    // member exists.
    static test::TestEngine::Options Options() {
        test::TestEngine::Options o;
        o.extraAssetRoots.push_back(TestAssets());
        return o;
    }

    // The location's lot row (10000) names the tunnel and train; roadsID lists the run's groups.
    void Tables(json groups, const std::string& roadsID, const std::string& tunnel = "RT_Tunnel") {
        // The groups came by value, so this row goes into a copy. A test can pass the same array
        // twice without ending up with two rows of id 10000.
        groups.push_back({{"id", 10000}, {"groupName", "Highway_Tunnel"}, {"tunnelObj", tunnel}, {"trainObj", "RT_Train"}});
        auto config = std::make_shared<CoreSoConfig>();
        config->terrainLotExcelData = TableFromJson<TerrainLotExcelData>(groups, "lots");
        // Group ids are separated by a bar and kept in the order written: 3|1|2 gives G3, G1, G2
        // when the list is taken whole.
        config->gameTotal_SO = GameTotal_SO::FromJson({{"otherModesRoads", {{{"name", "Highway"}, {"roadsID", roadsID}}}}}, "total");
        M_Excel::SetCoreSoConfig(config);
    }

    // Loads the road and waits for its callback; false when it never came.
    bool Load() {
        road = engine.Create("Road")->AddComponent<M_G_Road>();
        // Must be cleared before each load. A test may load several roads, and a true left from
        // the previous one would end the wait at once.
        called = false;
        road->LoadRoads([this] { called = true; });
        return engine.StepUntil([this] { return called; }, 30);
    }

    // Names run from the piece that is left behind next to the one placed farthest ahead, the
    // order in which activeRoads holds them.
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const auto& piece : road->activeRoads) names.push_back(piece->gameObject().name());
        return names;
    }
    std::vector<float> ActiveZ() const {
        std::vector<float> z;
        for (const auto& piece : road->activeRoads) z.push_back(piece->position().z);
        return z;
    }
    // Rides past the next mark; answers the piece placed ahead.
    eng::Transform* Pass() {
        // One metre beyond, because standing exactly at the mark recycles nothing. The piece just
        // placed is the last in the list.
        road->StepRoad(road->nextMarkZ + 1);
        return road->activeRoads.back().Get();
    }
    bool Logged(const std::string& text) { return engine.logs().Contains(text); }

    test::TestEngine engine;
    // Not owned here: the component belongs to its game object. After DestroyImmediate the pointer
    // must not be used until Load has set it again.
    M_G_Road* road = nullptr;
    bool called = false;
};

// The sequence is the start piece, the inner pieces as often as the group loops, the end piece,
// then the next group. With a single group it begins again with its own start piece.
TEST_F(RoadTest, FirstFourPiecesThenEachMarkPlacesTheNextOfTheSequence350mAhead) {
    struct Case {
        const char* what;
        std::vector<std::string> inner;
        int loop;
        std::vector<std::string> after;  // names placed by the next recycles
    };
    // Start, A, B and C already lie on the road, so each list begins with D. Looped twice, D is
    // followed by A again and the end piece comes only after the second D. A loop count of 0 runs
    // once.
    const Case cases[] = {
        {"once through", {"RT_A", "RT_B", "RT_C", "RT_D"}, 1, {"RT_D", "RT_End", "RT_Start", "RT_A", "RT_B", "RT_C", "RT_D", "RT_End"}},
        {"looped twice", {"RT_A", "RT_B", "RT_C", "RT_D"}, 2, {"RT_D", "RT_A", "RT_B", "RT_C", "RT_D", "RT_End", "RT_Start", "RT_A"}},
        {"bad loop count", {"RT_A", "RT_B", "RT_C", "RT_D"}, 0, {"RT_D", "RT_End", "RT_Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tables(json::array({Group(1, "G1", c.inner, c.loop)}), "1");
        ASSERT_TRUE(Load());
        EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"RT_Start", "RT_A", "RT_B", "RT_C"}));
        EXPECT_EQ(ActiveZ(), (std::vector<float>{0, 100, 200, 300}));
        // A, B and C used the inner indices 0 to 2, so 3 points at D, the next to place.
        EXPECT_EQ(road->curInnerIndex, 3);
        EXPECT_EQ(road->curRoadState, RoadState::Inner);

        road->StepRoad(50);
        EXPECT_EQ(road->activeRoads.size(), 4u) << "at the mark itself nothing moves";
        // Kept before anything moves, to find the same piece again after it has left the list.
        eng::Transform* first = road->activeRoads.front().Get();
        for (size_t i = 0; i < c.after.size(); ++i) {
            // By now exactly one recycle has happened, so the first piece is parked. It has to be
            // checked this early, because a later recycle brings the start piece back.
            if (i == 1) {
                EXPECT_FALSE(first->gameObject().activeSelf()) << "the piece left behind is parked";
                EXPECT_FLOAT_EQ(first->position().z, -10000);
            }
            // Read before Pass, which moves the mark on. Mark 50 places a piece at 400 and leaves
            // the road at 100, 200, 300 and 400, so the front is at mark + 50.
            float mark = road->nextMarkZ;
            eng::Transform* placed = Pass();
            EXPECT_EQ(placed->gameObject().name(), c.after[i]) << "recycle " << i;
            EXPECT_FLOAT_EQ(placed->position().z, mark + 350);
            EXPECT_TRUE(placed->gameObject().activeSelf());
            EXPECT_EQ(road->activeRoads.size(), 4u);
            EXPECT_FLOAT_EQ(road->activeRoads.front()->position().z, mark + 50);
        }
        if (c.loop == 0) {
            EXPECT_TRUE(Logged("loopCount 0 below 1"));
        }
        // The road goes away before the next case creates its own, so each case starts with a new
        // one.
        road->gameObject().SetActive(false);
        eng::DestroyImmediate(&road->gameObject());
    }
}

TEST_F(RoadTest, APieceStillOnTheRoadIsNeverTakenAgain) {
    // Neither group fits as a start (a tunnel, too few inner pieces): the first one starts, logged.
    Tables(json::array({Group(1, "Short", {"RT_A", "RT_B"}, 3), Group(2, "One", {"RT_C"}, 1, true)}), "1|2");
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Logged("starting with Short"));
    // Short has only two inner pieces, so the fourth place is already A of its second loop. The
    // first A still lies on the road, so a spare has to stand in.
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"RT_Start", "RT_A", "RT_B", "RT_A"}));
    std::set<eng::Transform*> seen;
    for (int i = 0; i < 40; ++i) {
        std::set<eng::Transform*> onRoad;
        for (const auto& piece : road->activeRoads) onRoad.insert(piece.Get());
        // The set holds pointers, not names. Fewer than four entries would mean that one piece
        // stands in two places of the road at once.
        ASSERT_EQ(onRoad.size(), 4u) << "after recycle " << i;
        seen.insert(onRoad.begin(), onRoad.end());
        Pass();
    }
    // Short's four pieces and two spares each of A and B (the piece leaving the road counts as on
    // it while the next is chosen), One's three: spares are made once and reused.
    EXPECT_EQ(seen.size(), 11u);
}

// The group with the tunnel comes second, so the test first rides out the open one. The tunnel is
// loaded from the start but stays hidden until its group's start piece is placed.
TEST_F(RoadTest, TheTunnelIsPlacedWithItsGroupAndTracksTheRider) {
    Tables(json::array({Group(1, "Open", {"RT_A", "RT_B", "RT_C", "RT_D"}), Group(2, "Tunnel", {"RT_A", "RT_B", "RT_C", "RT_D"}, 1, true)}),
           "1|2");
    ASSERT_TRUE(Load());
    ASSERT_EQ(road->activeRoads.front()->gameObject().name(), "RT_Start");
    ASSERT_EQ(road->roadGroups[size_t(road->curGroupIndex)].groupName, "Open") << "a tunnel group never starts the run";
    ASSERT_TRUE(road->tunnelObject);
    EXPECT_FALSE(road->tunnelObject->gameObject().activeSelf());
    Pass();  // D
    Pass();  // End
    // The two passes used the marks 50 and 150, so this one is 250. The new start piece lands at
    // 600 and the tunnel's centre at 800.
    float mark = road->nextMarkZ;
    ASSERT_EQ(Pass()->gameObject().name(), "RT_Start");
    ASSERT_TRUE(road->isTunnelActive);
    const float c = mark + 550;
    EXPECT_FLOAT_EQ(road->tunnelCenterZ, c) << "200 m beyond the new start piece";
    EXPECT_FLOAT_EQ(road->tunnelObject->position().z, c);
    EXPECT_TRUE(road->tunnelObject->gameObject().activeSelf());

    struct Step {
        float z;
        bool shadow, inside, inTunnelAt;
    };
    // The offsets lie closely around each change. The shadow comes on between -261 and -255,
    // before the rider is inside, and is gone at +245, while he is still inside until +251. The
    // steps must go forward, because the state carries over from one to the next.
    const Step steps[] = {{c - 261, false, false, false}, {c - 255, true, false, false}, {c - 249, true, true, true},
                          {c, true, true, true},          {c + 245, false, true, true}, {c + 251, false, false, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.z - c);
        road->StepRoad(s.z);
        EXPECT_EQ(road->isMotorInTunnelShadow, s.shadow);
        EXPECT_EQ(road->isMotorInTunnel, s.inside);
        EXPECT_EQ(road->IsInTunnel(s.z), s.inTunnelAt);
    }
    // The road logs one line on entering and one on leaving. The texts are matched as they stand,
    // so changing them there means changing them here.
    EXPECT_TRUE(Logged("进隧道"));
    EXPECT_TRUE(Logged("出遂道"));
    // Even the centre answers false although the tunnel is still visible: once it is left,
    // IsInTunnel no longer goes by position.
    for (float z : {c - 200, c, c + 200}) EXPECT_FALSE(road->IsInTunnel(z)) << "left: no car is in it";
    EXPECT_TRUE(road->tunnelObject->gameObject().activeSelf()) << "visible for 3 s more";
    engine.StepTime(3.2f);
    EXPECT_FALSE(road->tunnelObject->gameObject().activeSelf());
}

// Leaving a tunnel hides it 3 s later. If the same tunnel is placed again in the meantime, that
// pending hide must not take away the one now in use.
TEST_F(RoadTest, ATunnelPlacedAgainWithinThreeSecondsStays) {
    Tables(json::array({Group(1, "Open", {"RT_A", "RT_B", "RT_C", "RT_D"}), Group(2, "T", {"RT_A"}, 1, true)}), "1|2");
    ASSERT_TRUE(Load());
    while (!road->isTunnelActive) Pass();
    // Entering at -249 and leaving at +251 makes a full passage. No engine time passes here or in
    // the loop that follows, so the tunnel is placed again well before the 3 s are over.
    road->StepRoad(road->tunnelCenterZ - 249);
    road->StepRoad(road->tunnelCenterZ + 251);
    ASSERT_FALSE(road->isTunnelActive);
    while (!road->isTunnelActive) Pass();  // the next round of groups reaches "T" again
    // Goes beyond the moment at which the first passage would have hidden the tunnel.
    engine.StepTime(3.2f);
    EXPECT_TRUE(road->tunnelObject->gameObject().activeSelf());
}

// Three ids are taken whole and in their written order. From eight, each load draws one to five,
// so the second half checks bounds and variety over many loads instead of one fixed result.
TEST_F(RoadTest, OtherModesTakeFewListsWholeAndDrawOneToFiveOfLongOnes) {
    json groups = json::array();
    for (int id = 1; id <= 8; ++id) groups.push_back(Group(id, "G" + std::to_string(id), {"RT_A", "RT_B", "RT_C", "RT_D"}));
    Tables(groups, "3|1|2");
    ASSERT_TRUE(Load());
    std::vector<std::string> names;
    for (const auto& g : road->roadGroups) names.push_back(g.groupName);
    EXPECT_EQ(names, (std::vector<std::string>{"G3", "G1", "G2"}));
    eng::DestroyImmediate(&road->gameObject());

    Tables(groups, "1|2|3|4|5|6|7|8");
    std::set<size_t> counts;
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(Load());
        std::set<std::string> distinct;
        for (const auto& g : road->roadGroups) distinct.insert(g.groupName);
        // Equal sizes mean that no group was drawn twice for the same run.
        EXPECT_EQ(distinct.size(), road->roadGroups.size());
        EXPECT_GE(road->roadGroups.size(), 1u);
        EXPECT_LE(road->roadGroups.size(), 5u);
        counts.insert(road->roadGroups.size());
        eng::DestroyImmediate(&road->gameObject());
    }
    EXPECT_GT(counts.size(), 2u) << "the count is drawn";
}

// A missing piece costs only its own group and a missing tunnel only the tunnel. The run fails to
// begin only when no group remains.
TEST_F(RoadTest, MissingPiecesLeaveTheirGroupOutAndNoGroupLeftMeansNoRun) {
    Tables(json::array({Group(1, "Broken", {"RT_A", "RT_Missing", "RT_C", "RT_D"}), Group(2, "Fine", {"RT_A", "RT_B", "RT_C", "RT_D"})}),
           "1|2", "RT_NoTunnel");
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Logged("异常请检查! Broken 路块没有加载到 RT_Missing"));
    EXPECT_TRUE(Logged("tunnel \"RT_NoTunnel\" did not load"));
    ASSERT_EQ(road->roadGroups.size(), 1u);
    EXPECT_EQ(road->roadGroups[0].groupName, "Fine");
    EXPECT_FALSE(road->tunnelObject);
    eng::DestroyImmediate(&road->gameObject());

    Tables(json::array({Group(1, "Broken", {"RT_Missing"})}), "1");
    EXPECT_FALSE(Load()) << "without a road the run does not begin";
    EXPECT_TRUE(Logged("no road group could be built"));
    // The component still exists after the failed load, so its empty list can be read and StepRoad
    // can be called on it.
    EXPECT_TRUE(road->activeRoads.empty());
    road->StepRoad(1000);  // nothing to do, nothing breaks
}

TEST_F(RoadTest, ALowMemoryDeviceLoadsTheLowTwins) {
    // 2000 MB grades as low. The tier must be set before Load, because it decides which piece
    // names are loaded.
    Trel_GM::Instance().DetectDeviceTier(2000);
    Tables(json::array({Group(1, "G1", {"RT_A", "RT_B", "RT_C", "RT_D"})}), "1", "");
    ASSERT_TRUE(Load());
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"RT_Start_low", "RT_A_low", "RT_B_low", "RT_C_low"}));
    EXPECT_EQ(road->pieceNames.front(), "RT_Start_low");
    road->ReleaseAssets();
    EXPECT_TRUE(road->loadedPieces.empty());
}

// The shipped road: every location's groups build with their tunnel and train.
TEST(ShippedRoadTest, EveryLocationBuildsItsGroupsTunnelAndTrain) {
    // Made without the extra asset root of the fixture, so the RT_ templates do not stand in for
    // shipped pieces.
    test::TestEngine engine;
    std::shared_ptr<CoreSoConfig> config;
    config = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress);
    ASSERT_TRUE(config);
    M_Excel::SetCoreSoConfig(config);
    GameStateData::gameMode = GameMode::Endless;
    // Runs over the enum's values 0 to 7. The cast checks nothing, so the bound has to follow the
    // number of locations.
    for (int location = 0; location < 8; ++location) {
        SCOPED_TRACE(location);
        GameStateData::location = Location(location);
        M_G_Road* road = engine.Create("Road")->AddComponent<M_G_Road>();
        bool called = false;
        road->LoadRoads([&] { called = true; });
        ASSERT_TRUE(engine.StepUntil([&] { return called; }, 60));
        // The log is shared by all rounds, so a warning about one location also fails those after
        // it. The first round that fails is the one to look at.
        EXPECT_FALSE(engine.logs().Contains(eng::LogLevel::Warning, "M_G_Road"));
        EXPECT_TRUE(road->tunnelObject);
        EXPECT_TRUE(road->trainObject);
        EXPECT_EQ(road->activeRoads.size(), 4u);
        // Thirty recycles take the road well beyond its first four pieces, so later pieces and
        // groups are placed too.
        for (int i = 0; i < 30; ++i) road->StepRoad(road->nextMarkZ + 1);
        EXPECT_EQ(road->activeRoads.size(), 4u);
        road->ReleaseAssets();
        eng::DestroyImmediate(&road->gameObject());
    }
}

// The rows stand on both sides of each limit: 2499 is still low and 2500 already mid, 4999 still
// mid and 5000 already high. Name and number are checked together because they must change
// together.
TEST(DeviceTierTest, MemoryGradesTheDevice) {
    test::TestEngine engine;
    struct Case {
        int mb;
        const char* level;
        int tier;
    };
    for (const Case& c : {Case{1024, "low", 1}, Case{2499, "low", 1}, Case{2500, "mid", 2}, Case{4999, "mid", 2},
                          Case{5000, "high", 3}, Case{16000, "high", 3}}) {
        SCOPED_TRACE(c.mb);
        Trel_GM& gm = Trel_GM::Instance();
        gm.DetectDeviceTier(c.mb);
        EXPECT_EQ(gm.memoryLevel, c.level);
        EXPECT_EQ(gm.memoryLevelInt, c.tier);
    }
}

}  // namespace
