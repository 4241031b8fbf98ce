// Pictures of runs, drawn offscreen: every location at each time of day, a wheelie, the crash
// view, a night tunnel and a ride 150 km out. Each must show a picture (not a flat colour; night
// darker than noon); with LANESPLIT_RIDE_SHOTS=<folder> they are written there to be looked at.

#include "core/Trel_GM.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "support/OffscreenSurface.h"
#include "support/RenderedRun.h"
#include "support/RunDriver.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using test::OutsideLeakChecks;

// Starts a real run for each entry of Shots, brings it to the wanted moment and judges the frame
// by its brightness. RenderedRun supplies the engine, the renderer and the driver; SetUp opens
// them and TearDown closes them. The test body rides a common stretch, branches on the moment,
// then passes one captured frame through Measure and on to Keep. Steps of the engine go through
// OutsideLeakChecks, which the helpers Step, Ride and Capture do for their callers.
constexpr int kWidth = 640, kHeight = 360;


// Brightness on the 0-255 scale: the average and the standard deviation. A flat picture has a
// spread of 0.
struct Luma {
    double mean = 0, spread = 0;
};

// One pass collects the sum and the sum of squares; the spread is the root of the mean square less
// the squared mean. Half the pixels at 0 and half at 200 give a mean of 100 and a spread of
// sqrt(20000 - 10000) = 100.
Luma Measure(const eng::FramePixels& f) {
    double sum = 0, sq = 0;
    const size_t n = f.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        const double y = 0.299 * f.rgba[i * 4] + 0.587 * f.rgba[i * 4 + 1] + 0.114 * f.rgba[i * 4 + 2];
        sum += y;
        sq += y * y;
    }
    Luma l;
    // An empty frame divides by 1 and gives 0 and 0, which the limits in the test reject.
    l.mean = sum / double(std::max<size_t>(n, 1));
    // Rounding can push the variance of a flat picture slightly below zero, and its root would
    // then be NaN.
    l.spread = std::sqrt(std::max(sq / double(std::max<size_t>(n, 1)) - l.mean * l.mean, 0.0));
    return l;
}

enum class Moment { Riding, Wheelie, Crash, Tunnel, FarOut };

struct Shot {
    // Not owned: the text must outlive the test run. It names both the test and the picture, so it
    // must be unique and hold letters, digits or underscores.
    const char* name;
    Location location;
    TimeOfDay time;
    Moment moment = Moment::Riding;
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }
};

class RideShotTest : public ::testing::TestWithParam<Shot>, protected test::RenderedRun {
protected:
    void SetUp() override {
        std::string error;
        if (!Open(kWidth, kHeight, error)) GTEST_SKIP() << "no offscreen GL: " << error;
    }
    void TearDown() override {
        // Also reached after a skip in SetUp, so it runs when Open has failed too.
        Close();
    }
    void Step(float seconds) {
        OutsideLeakChecks([&] { engine->StepTime(seconds); });
    }
    void Ride(float seconds, float x) {
        OutsideLeakChecks([&] { driver->Ride(seconds, x); });
    }
    // Moves the run on by one step, so that the pixels read belong to a newly drawn frame.
    eng::FramePixels Capture() {
        eng::FramePixels px;
        OutsideLeakChecks([&] {
            engine->Step();
            render->renderer().ReadPixels(px);
        });
        return px;
    }
    void Keep(const eng::FramePixels& px, const std::string& name) {
        const char* dir = std::getenv("LANESPLIT_RIDE_SHOTS");
        // Without the variable the checks still run and nothing is written.
        if (!dir) return;
        std::filesystem::create_directories(dir);
        std::string error;
        const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
        EXPECT_TRUE(eng::Screenshot::WritePng(px, path, error)) << error;
        std::printf("ride picture: %s\n", path.c_str());
    }

};

TEST_P(RideShotTest, ShowsTheRun) {
    const Shot& shot = GetParam();
    test::RunDriver::Setup setup{GameMode::Endless, shot.location, shot.time, DifficultyMode::TwoWay};
    // The crash shot needs the run to stay crashed; a revive would take the view away.
    setup.reviveOnCrash = shot.moment != Moment::Crash;
    if (shot.moment == Moment::Tunnel) {
        // The location's first group, then its tunnel group.
        const int base = 100 * int(shot.location);
        // Captured by value: base is gone by the time Start is called below. Location index 3
        // gives the road list "300|304".
        setup.beforeScene = [base, loc = size_t(shot.location)] {
            GameTotal_SO& total = *M_Excel::coreSoConfig->gameTotal_SO;
            if (loc < total.otherModesRoads.size())
                total.otherModesRoads[loc].roadsID = std::to_string(base) + "|" + std::to_string(base + 4);
        };
    }
    // The result is carried out of the lambda because an ASSERT inside it would end just the
    // lambda, not the test.
    bool started = false;
    OutsideLeakChecks([&] { started = driver->Start(setup); });
    ASSERT_TRUE(started);
    const float line = driver->LineBetweenLanes();
    Ride(9, line);

    switch (shot.moment) {
    case Moment::Riding: break;
    case Moment::Wheelie: {
        // The wheelie charges over the ride; one press lifts the front once charged.
        for (int i = 0; i < 60 && driver->bike().wheelieState != WheelieState::Charged; ++i) Ride(0.5f, line);
        // The loop above stops at the first charged half second, or after 30 seconds at most.
        ASSERT_EQ(driver->bike().wheelieState, WheelieState::Charged);
        PlayerInputSys::Instance().Wheelie();
        Ride(1.2f, line);
        // Also makes sure the front is still up when the picture is taken.
        ASSERT_EQ(driver->bike().wheelieState, WheelieState::Wheeling) << "the wheelie did not start";
        break;
    }
    case Moment::Crash: {
        bool crashed = false;
        OutsideLeakChecks([&] { crashed = driver->CrashIntoCarAhead(); });
        ASSERT_TRUE(crashed);
        Step(0.6f);
        break;
    }
    case Moment::Tunnel: {
        M_G_Road& road = *driver->road();
        // Looks for the tunnel for up to 45 seconds of riding, then goes two seconds beyond its
        // start.
        for (int i = 0; i < 90 && !road.isMotorInTunnel; ++i) Ride(0.5f, line);
        ASSERT_TRUE(road.isMotorInTunnel) << "no tunnel reached";
        Ride(2, line);
        break;
    }
    case Moment::FarOut: {
        // The rider and the road 150 km out; traffic follows from there.
        MotorMover& mover = driver->bike();
        eng::Vec3 p = mover.transform().position();
        p.z += 150000;
        mover.transform().SetPosition(p);
        // Moved along with the bike, so a difference taken against it does not contain the 150 km
        // jump.
        mover.lastLocalPosition = mover.transform().localPosition();
        // The road is stepped until its next mark is level with the bike or beyond it. This comes
        // before the ride, so that the bike has road where it lands.
        M_G_Road& road = *driver->road();
        while (road.nextMarkZ < p.z) road.StepRoad(p.z);
        Ride(4, line);
        EXPECT_GT(driver->run().distanceInMeters, 150000);
        break;
    }
    }
    eng::FramePixels px = Capture();
    // Ends the test on a frame of the wrong size before its brightness is judged.
    ASSERT_EQ(px.width, kWidth);
    const Luma l = Measure(px);
    // Night pictures have less contrast, so a smaller spread is enough.
    EXPECT_GT(l.spread, shot.time == TimeOfDay::Night ? 6.0 : 15.0) << "more than a flat colour";
    EXPECT_GT(l.mean, 4.0);
    EXPECT_LT(l.mean, 245.0);
    // Each shot is a test of its own and cannot see another's frame, so night and noon are held to
    // fixed limits. Evening has none, and the special moments are left out.
    if (shot.moment == Moment::Riding) {
        if (shot.time == TimeOfDay::Night) {
            EXPECT_LT(l.mean, 110.0) << "night is dark";
        }
        if (shot.time == TimeOfDay::Noon) {
            EXPECT_GT(l.mean, 60.0) << "noon is bright";
        }
    }
    // The brightness checks do not stop the test, so a picture that fails them is still written.
    Keep(px, shot.name);
}

std::vector<Shot> Shots() {
    // Both lists must follow the order of the Location and TimeOfDay values, since the same index
    // picks the name and the value.
    static const char* places[] = {"Highway", "Desert", "City", "Winter", "Beach", "Factory", "Jurassic", "Undersea"};
    static const char* times[] = {"Noon", "Evening", "Night"};
    // Static because the shots keep pointers into these strings and are used after this function
    // has returned.
    static std::vector<std::string> names;
    std::vector<Shot> shots;
    // Room for the 24 names of the loops. A short string can hold its characters inside itself, so
    // a growing vector would move them and break the pointers already handed out. More than 32
    // names need a larger number here.
    names.reserve(32);
    for (int loc = 0; loc < 8; ++loc)
        for (int t = 0; t < 3; ++t) {
            names.push_back(std::string(places[loc]) + times[t]);
            shots.push_back({names.back().c_str(), Location(loc), TimeOfDay(t)});
        }
    shots.push_back({"WheelieHighwayEvening", Location::Highway, TimeOfDay::Evening, Moment::Wheelie});
    shots.push_back({"CrashCityNoon", Location::City, TimeOfDay::Noon, Moment::Crash});
    shots.push_back({"TunnelWinterNight", Location::Winter, TimeOfDay::Night, Moment::Tunnel});
    shots.push_back({"FarOutDesertNoon", Location::Desert, TimeOfDay::Noon, Moment::FarOut});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Runs, RideShotTest, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
