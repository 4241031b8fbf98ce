// The ride's cameras: the view angle and crash-throw tables, the follow placement, the crash view
// on the loose head, and the child shake.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "gameplay/camera/CameraShake.h"
#include "gameplay/camera/MotoHeadImpact.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/camera/PositionShake.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// The slope is 0.0333 degrees per unit, not exactly 1/30: 30 gives 60 + 0.999 and 300 gives 69.99.
// The 0.001 tolerance is tight enough to tell 69.99 from the cap of 70.
TEST(CameraTables, FieldOfViewGrowsOneDegreePerThirtyUnitsBetween60And70) {
    struct Case {
        float unitsPerSecond, degrees;
    };
    const Case cases[] = {{-10, 60}, {0, 60}, {30, 60.999f}, {150, 64.995f}, {300, 69.99f}, {400, 70}, {1e6f, 70}};
    for (const Case& c : cases) EXPECT_NEAR(MotoPlayerCamera::FieldOfViewFor(c.unitsPerSecond), c.degrees, 1e-3f) << c.unitsPerSecond;
}

// Between the limits the force is 200 per km/h, so 75 gives 15000. At 20 the product is only 4000
// and the floor of 10000 takes over; 125 is the first speed at the cap.
TEST(CameraTables, CrashThrowStaysBetweenItsFloorAndCap) {
    struct Case {
        float kmh, force;
    };
    const Case cases[] = {{0, 10000}, {20, 10000}, {50, 10000}, {75, 15000}, {100, 20000}, {125, 25000}, {400, 25000}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MotoPlayerCamera::CrashForceFor(c.kmh), c.force) << c.kmh;
}

// Amplitude is level x 0.00002 up to the cap: 25 gives 0.0005 and 50 gives exactly 0.001. The
// child shake test relies on this cap.
TEST(CameraTables, ShakeAmplitudeCapsFromLevel50) {
    struct Case {
        float level, amplitude;
    };
    const Case cases[] = {{0, 0}, {20, 0.0004f}, {25, 0.0005f}, {50, 0.001f}, {500, 0.001f}};
    for (const Case& c : cases) EXPECT_NEAR(PositionShake::Amplitude(c.level), c.amplitude, 1e-7f) << c.level;
}

// A run scene cut down to what the camera reads: the run controller, the main camera, the "Head"
// body, and a bike whose motion model stands still so the test sets its fields.
class CameraRig : public ::testing::Test {
protected:
    CameraRig() {
        GameStateData::gameState = GameState::Running;
        te.Create("SceneGameCtrol")->AddComponent<SceneGameCtrol>();
        eng::GameObject* camObject = te.Create("Main Camera");
        camObject->SetTag("MainCamera");
        cam = camObject->AddComponent<eng::Camera>();

        eng::GameObject* headObject = te.Create("Head");
        headObject->SetTag("Head");
        // Reset has to return the head to this exact spot, far from the bike, so a head left at
        // the crash is easy to tell apart.
        headObject->transform().SetPosition({0, 5, -1000});
        headBody = headObject->AddComponent<eng::Rigidbody>();
        headObject->AddComponent<eng::BoxCollider>();
        headBody->SetKinematic(false);
        headBody->SetMass(40);
        // Without gravity the head's velocity comes from the throw alone, which lets the crash
        // test compare it with a hand calculation.
        headBody->SetUseGravity(false);
        head = &headObject->transform();

        eng::GameObject* bike = te.Create("bike");
        mover = bike->AddComponent<MotorMover>();
        // Disabled so that it cannot overwrite the curSpeed, curMotorRotation and isCrashed values
        // the tests write.
        mover->SetEnabled(false);
        // The anchor hangs below this extra node, so a shake applied to the node moves the anchor
        // without moving the bike.
        eng::GameObject* shake = te.Create("shake", &bike->transform());
        anchor = &te.Create("parentTrans", &shake->transform())->transform();
        anchor->SetLocalPosition({0, 1.6f, -3.5f});
        follow = bike->AddComponent<MotoPlayerCamera>();
        follow->parentTrans = anchor;
        // The follow component has to exist before parentTrans can be assigned, so it is switched
        // off and on again to be enabled with the anchor in place.
        follow->SetEnabled(false);
        follow->SetEnabled(true);
    }
    // gameState is static and outlives the fixture; a test that leaves it at Finished would
    // otherwise change the ones after it.
    ~CameraRig() override { GameStateData::gameState = GameState::Running; }

    test::TestEngine te;
    eng::Camera* cam = nullptr;
    eng::Rigidbody* headBody = nullptr;
    eng::Transform* head = nullptr;
    MotorMover* mover = nullptr;
    eng::Transform* anchor = nullptr;
    MotoPlayerCamera* follow = nullptr;
};

TEST_F(CameraRig, FollowsTheAnchorWiderAndFurtherWithSpeed) {
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 200.0f);
    // The fixture adds no MotoHeadImpact itself, so finding one shows that the camera code
    // attached it.
    ASSERT_NE(head->GetComponent<MotoHeadImpact>(), nullptr) << "the head gets its impact component";

    mover->curSpeed = 0;
    te.StepTime(2.0f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60.0f);
    const eng::Vec3 slow = cam->transform().position();
    EXPECT_NEAR(slow.x, anchor->position().x, 1e-3f);
    EXPECT_NEAR(slow.z, anchor->position().z, 0.06f);

    mover->curSpeed = 300;
    mover->curMotorRotation = 100;  // a hard lean right: the side shift caps at 0.18
    te.StepTime(3.0f);
    EXPECT_NEAR(cam->fieldOfView(), 69.99f, 1e-2f);
    const eng::Vec3 fast = cam->transform().position();
    EXPECT_NEAR(fast.x - anchor->position().x, 0.18f, 1e-3f);
    // 9.9 / 120 is 0.0825, more than the 0.06 allowed at standstill, so the slow and fast
    // placements cannot both pass with the same offset.
    EXPECT_GT(fast.z - anchor->position().z, 9.9f / 120) << "pulled along +z by the view angle";

    // Crashed in a finished run: the view angle eases back to 60, nothing else moves.
    GameStateData::gameState = GameState::Finished;
    // curSpeed is still 300, which alone would hold the angle at 69.99, so the return to 60 comes
    // from the crash and the finished state.
    mover->isCrashed = true;
    te.StepTime(1.0f);
    EXPECT_NEAR(cam->fieldOfView(), 60.0f, 0.01f);
}

TEST_F(CameraRig, CrashViewThrowsTheHeadWithTheCameraAndResetBringsItBack) {
    mover->curSpeed = 40;  // 100 km/h: 20000 N for one fixed step on 40 kg
    te.StepTime(0.5f);
    follow->EnterCrashView();
    EXPECT_EQ(cam->transform().parent(), head);
    EXPECT_NEAR(head->position().y - anchor->position().y, 0.2f, 0.05f);
    MotoHeadImpact* impact = head->GetComponent<MotoHeadImpact>();
    EXPECT_TRUE(impact->canCollision);

    // The throw is a force, so velocity only appears once physics has stepped.
    te.StepTime(0.1f);
    const eng::Vec3 v = headBody->velocity();
    // 20000 N x 0.02 s / 40 kg = 10 m/s along (0, 1, 1) normalised.
    EXPECT_NEAR(glm::length(v), 10.0f, 0.5f);
    EXPECT_NEAR(v.y, v.z, 0.5f);

    // No step runs between Reset and the checks below: it must itself detach the camera, place it
    // on the anchor, send the head home and clear its velocity.
    follow->Reset();
    EXPECT_EQ(cam->transform().parent(), nullptr);
    EXPECT_NEAR(glm::length(cam->transform().position() - anchor->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(head->position() - eng::Vec3(0, 5, -1000)), 0.0f, 1e-4f);
    EXPECT_FALSE(impact->canCollision);
    EXPECT_NEAR(glm::length(headBody->velocity()), 0.0f, 1e-4f) << "the next throw starts from rest";
}

TEST_F(CameraRig, ChildShakeFollowsItsLevelAndRestsAtZero) {
    eng::Transform* shakeT = anchor->parent();
    PositionShake* shake = shakeT->gameObject().AddComponent<PositionShake>();
    shake->CrashWithSpeed(100);  // 500: capped amplitude
    EXPECT_FLOAT_EQ(shake->currentSpeed, 500.0f);
    float largest = 0;
    // One frame's offset may happen to lie near zero, so the largest single-axis offset of 30
    // frames is kept. The cap applies to each axis, not to the length of the offset.
    for (int i = 0; i < 30; ++i) {
        te.Step();
        const eng::Vec3 p = shakeT->localPosition();
        largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.001f + 1e-6f);

    shake->targetSpeed = 0;
    te.StepTime(3.0f);
    // Exact equality: the node must land on zero, not merely come close to it.
    EXPECT_EQ(shakeT->localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(CameraRig, ViewShakeDistortsTheViewAndAFinishedRunCalmsIt) {
    SceneGameCtrol::TryGetInstance()->isRunning = true;
    CameraShake* shake = cam->gameObject().AddComponent<CameraShake>();
    follow->SetEnabled(false);  // the camera holds still
    shake->CrashWithSpeed(100);
    te.Step();
    // The undisturbed view matrix: world to camera space with z negated, because the transform
    // looks along +z and the view matrix along -z. It is taken once, so it stays a valid reference
    // only while the camera does not move.
    const eng::Mat4 plain = glm::scale(eng::Mat4(1.0f), eng::Vec3(1, 1, -1)) * cam->transform().worldToLocalMatrix();
    auto distortion = [&] {
        const eng::Mat4 m = cam->worldToCameraMatrix();
        float d = 0;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) d = std::max(d, std::abs(m[c][r] - plain[c][r]));
        return d;
    };
    EXPECT_GT(distortion(), 1e-3f);
    EXPECT_GT(shake->phase, 0.0f);

    GameStateData::gameState = GameState::Finished;
    te.StepTime(3.0f);
    EXPECT_NEAR(shake->shakeAmount, 0.0f, 1e-5f);
    EXPECT_NEAR(shake->rotationAmount, 0.0f, 1e-5f);
    EXPECT_LT(distortion(), 1e-3f);
    // Only EXPECT checks come before this line, so it runs even when one of them fails.
    SceneGameCtrol::TryGetInstance()->isRunning = false;
}

}  // namespace
