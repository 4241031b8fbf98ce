/*
 * Checks the easing curves and the ways an ease or loop type can be chosen from data. The curve
 * tests call Easing::Evaluate directly and compare the result with values that can be worked out
 * by hand. The later tests come in from the other side, turning a name or an index into an enum
 * value through Parse, then the field codec, then a field registered on a component. No engine is
 * created and the tests share no state.
 */
#include "engine/tween/Ease.h"

#include "engine/reflect/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using eng::Ease;
using eng::Easing;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being numbered from 0 up to Count
    // without gaps.
    for (int i = 0; i < int(Ease::Count); ++i) {
        Ease e = Ease(i);
        SCOPED_TRACE(std::string(Easing::Name(e)));
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(e, -3), 0, 1e-5) << "clamped below";
        EXPECT_NEAR(Easing::Evaluate(e, 7), 1, 1e-5) << "clamped above";
        // Parse returns an optional, and an empty one never equals an ease, so a name that fails
        // to parse fails here too.
        EXPECT_EQ(Easing::Parse(Easing::Name(e)), e) << "names round-trip";
    }
}

TEST(EaseTest, ShapesInBetween) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5) << "the first bounce touches the end";

    // Both start at 0, so low moves only if the in-back curve really goes negative.
    float peak = 0, low = 0;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.0f));
        low = std::min(low, Easing::Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_GT(peak, 1.05f) << "out-back overshoots the end";
    EXPECT_LT(low, -0.05f) << "in-back dips below the start";
    EXPECT_LT(Easing::Evaluate(Ease::OutBack, 0.5f, 0, 0), Easing::Evaluate(Ease::OutBack, 0.5f))
        << "overshoot 0 takes the bump away";
}

TEST(EaseTest, FlashRampsUpAndDownAndEndsUp) {
    // Three ramps by default: up over the first third, down over the second, up again.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1 / 3.0f), 1, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2 / 3.0f), 0, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f), 0.5f, 1e-5);
    // An even count would end down, so it rounds up to the next odd one.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 4, 0), 1, 1e-5);
    // The count 4 becomes 5 ramps of 0.2 each, so the first one tops out exactly at 0.2.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.2f, 4, 0), 1, 1e-5) << "five ramps";
    // 1/6 is halfway through a first ramp of 1/3, and 0.5 squared is 0.25.
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1 / 6.0f), 0.25f, 1e-5) << "in-flash ramps are in-quad";
}

TEST(EaseTest, UnknownNamesAreRejected) {
    EXPECT_FALSE(Easing::Parse("outback").has_value()) << "names are exact";
    EXPECT_EQ(Easing::ParseLoopType("Yoyo"), eng::LoopType::Yoyo);
    EXPECT_FALSE(Easing::ParseLoopType("PingPong").has_value());

    eng::FieldContext ctx;
    std::string err;
    Ease e = Ease::Linear;
    EXPECT_TRUE(eng::FieldCodec<Ease>::Read("OutBack", e, ctx, err));
    EXPECT_EQ(e, Ease::OutBack);
    // A number is taken as the index of the ease in the enum; 99 below is past the end and is
    // refused.
    EXPECT_TRUE(eng::FieldCodec<Ease>::Read(5, e, ctx, err));
    EXPECT_EQ(e, Ease::OutQuad);
    EXPECT_FALSE(eng::FieldCodec<Ease>::Read("Wobble", e, ctx, err));
    EXPECT_NE(err.find("Wobble"), std::string::npos) << err;
    EXPECT_FALSE(eng::FieldCodec<Ease>::Read(99, e, ctx, err));
    EXPECT_EQ(e, Ease::OutQuad) << "a bad value leaves the field alone";
}

struct Pulse : eng::Component {
    Ease ease = Ease::Linear;
    eng::LoopType loopType = eng::LoopType::Restart;
};

TEST(EaseTest, RegisteredFieldsReadNames) {
    eng::ComponentRegistry registry;
    registry.Register<Pulse>("Pulse").Field("ease", &Pulse::ease).Field("loopType", &Pulse::loopType);
    const eng::ComponentType* type = registry.Find("Pulse");
    // Ends the test here when the lookup fails, because type is dereferenced next.
    ASSERT_TRUE(type);
    auto c = type->create();
    eng::FieldContext ctx;
    std::string err;
    EXPECT_TRUE(type->FindField("ease")->read(*c, "Flash", ctx, err)) << err;
    EXPECT_TRUE(type->FindField("loopType")->read(*c, "Yoyo", ctx, err)) << err;
    auto& pulse = static_cast<Pulse&>(*c);
    EXPECT_EQ(pulse.ease, Ease::Flash);
    EXPECT_EQ(pulse.loopType, eng::LoopType::Yoyo);
}

}  // namespace
