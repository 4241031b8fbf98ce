// The physics world: template fields, trigger and collision events in the fixed step, bodies
// under gravity and forces, and the ray, box and overlap queries with their masks.

#include "support/TestEngine.h"

#include "engine/asset/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using eng::Vec3;

// Writes every physics call it gets as "enter:Other", "exit:Other", "hit:Other".
struct Recorder : eng::Component {
    // Not owned. It is null until Box points it at the fixture's vector, and the handlers
    // dereference it with no check, so a Recorder added by other means needs its log set before
    // the first step that can touch it.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(eng::Collider& o) override { log->push_back(name() + " enter:" + o.name()); }
    void OnTriggerExit(eng::Collider& o) override { log->push_back(name() + " exit:" + o.name()); }
    // The other object is taken from the collision record here, not from a collider argument. The
    // normal is stored as well, because the text entry alone can't show which way a contact
    // pushed.
    void OnCollisionEnter(const eng::Collision& c) override {
        log->push_back(name() + " hit:" + c.gameObject->name());
        lastNormal = c.normal;
    }
    // Overwritten by each hit, so it describes the latest contact only; zero means that no
    // collision has been reported yet.
    Vec3 lastNormal{0};
};

// Moves its object along +x in FixedUpdate, so the physics sync of the same step sees it.
struct Mover : eng::Component {
    // Metres per second. With the 0.02 s fixed step the default gives 10 * 0.02 = 0.2 m a step,
    // the figure the trigger test counts its steps with.
    float speed = 10;
    void FixedUpdate() override { transform().Translate({speed * eng::Time::FixedDeltaTime(), 0, 0}, true); }
};

// googletest builds a new fixture object for each test, so each test begins with an empty log. The
// usual order is Box, then Body if the object must move or report triggers, then stepping, then a
// look at the log or a query.
class PhysicsTest : public ::testing::Test {
protected:
    test::TestEngine t;
    std::vector<std::string> log;

    // Without a later call to Body the result is a static collider. The collider is returned
    // rather than the object because the tests mostly need it, and the object is one gameObject()
    // call away.
    eng::BoxCollider* Box(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1}, bool trigger = false, int layer = 0) {
        eng::GameObject* g = t.Create(name);
        g->SetLayer(layer);
        g->transform().SetPosition(pos);
        auto* c = g->AddComponent<eng::BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        // The recorder shares one log with all other boxes, so the order of entries across objects
        // can be compared too.
        g->AddComponent<Recorder>()->log = &log;
        return c;
    }
    // Kinematic by default: such a body takes part in trigger pairs but isn't pulled by gravity,
    // so a test decides its place through the transform. Pass false for a body that falls and
    // answers to forces.
    eng::Rigidbody* Body(eng::Collider* c, bool kinematic = true, float mass = 1) {
        auto* rb = c->gameObject().AddComponent<eng::Rigidbody>();
        rb->SetMass(mass);
        rb->SetKinematic(kinematic);
        return rb;
    }
};

TEST_F(PhysicsTest, TemplateFieldsBuildCollidersAndBodies) {
    auto node = nlohmann::json::parse(R"({"name": "Car", "layer": 6, "components": [
        {"type": "BoxCollider", "size": [2, 1.5, 4.5], "center": [0, 0.75, 0], "isTrigger": true},
        {"type": "Rigidbody", "mass": 40, "useGravity": false}]})");
    std::string error;
    eng::GameObject* g = eng::InstantiateNode(node, "test", nullptr, &error);
    ASSERT_TRUE(g) << error;
    auto* c = g->GetComponent<eng::BoxCollider>();
    auto* rb = g->GetComponent<eng::Rigidbody>();
    EXPECT_EQ(c->size(), Vec3(2, 1.5f, 4.5f));
    EXPECT_EQ(c->center(), Vec3(0, 0.75f, 0));
    EXPECT_TRUE(c->isTrigger());
    EXPECT_TRUE(rb->isKinematic());  // kinematic unless the template says otherwise
    EXPECT_FLOAT_EQ(rb->mass(), 40);
    // The collider is listed before the body in the template, so the link has to be found although
    // the body arrives second.
    EXPECT_EQ(c->attachedRigidbody(), rb);
    t.Step();
    // The collider (centre raised by 0.75) answers a ray on layer 6 only.
    eng::RaycastHit hit;
    // The ray's height is chosen to prove the offset: with centre 0.75 and height 1.5 the box
    // spans y 0 to 1.5 and a ray at 1.4 hits. Centred on the origin it would end at 0.75 and the
    // ray would pass above.
    EXPECT_TRUE(eng::Physics::Raycast({0, 1.4f, -10}, {0, 0, 1}, hit, 100, 1u << 6));
    // Half of the 4.5 m length is 2.25, so the near face lies at z = -2.25, which is 7.75 m from
    // the start.
    EXPECT_NEAR(hit.distance, 10 - 2.25f, 1e-3f);
    // The inverted mask asks for each layer but 6, so the same ray has to miss.
    EXPECT_FALSE(eng::Physics::Raycast({0, 1.4f, -10}, {0, 0, 1}, 100, ~(1u << 6)));

    // Emptied first, so that the text searched below can only come from the second call.
    error.clear();
    EXPECT_FALSE(eng::InstantiateNode(nlohmann::json::parse(R"({"name": "X", "components": [{"type": "BoxCollider", "size": "big"}]})"),
                                      "bad.json", nullptr, &error));
    // A field of the wrong type fails the whole node, and the message has to name the field.
    EXPECT_NE(error.find("size"), std::string::npos) << error;
}

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsOnceInTheStepThatMovedThem) {
    auto* bike = Box("Bike", {-3, 0, 0}, {1, 1, 1}, true);
    Body(bike);
    bike->gameObject().AddComponent<Mover>();
    // A solid box: one trigger in the pair is enough for both objects to get the events.
    Box("Car", {0, 0, 0});
    // Static against static never meets, even as triggers.
    Box("Sign", {0, 0, 5}, {1, 1, 1}, true);
    // Sign covers z 4.5 to 5.5 and Post 5 to 6, so they do overlap. Their absence from the log is
    // due to neither having a body.
    Box("Post", {0, 0, 5.5f});

    std::vector<std::string> seen;
    int enterStep = -1, exitStep = -1;
    for (int step = 0; step < 40; ++step) {
        // One frame of exactly one fixed step, which makes the loop index equal to the number of
        // steps done before it.
        t.engine().Frame(eng::Time::FixedDeltaTime());
        if (enterStep < 0 && !log.empty()) enterStep = step;
        // The first two entries are the enter pair, so a third one marks the exit.
        if (exitStep < 0 && log.size() > 2) exitStep = step;
    }
    // Comparing the whole list proves that each side is told once, though the boxes overlap for
    // many steps.
    EXPECT_EQ(log, (std::vector<std::string>{"Bike enter:Car", "Car enter:Bike", "Bike exit:Car", "Car exit:Bike"}));
    // Faces meet once the bike has moved 2 m: 10 m/s, 0.02 s steps, so the 10th step.
    EXPECT_EQ(enterStep, 9);
    // And part 2 m further on; faces just touching still count.
    EXPECT_GE(exitStep, 19);
    // Leaving takes 4 m from the start, from x = -3 to x = 1, which is 20 steps and so index 19.
    // Contact at that exact point still counts and rounding can fall either way, hence the one
    // step of slack.
    EXPECT_LE(exitStep, 20);
}

TEST_F(PhysicsTest, IgnoredLayersAndDisabledCollidersGiveNoEvents) {
    // Set before the boxes exist, so that A and B are not paired in the first step.
    eng::Physics::IgnoreLayerCollision(8, 9);
    auto* a = Box("A", {0, 0, 0}, {1, 1, 1}, true, 8);
    Body(a);
    // A covers x -0.5 to 0.5 and B 0 to 1. They overlap and A is a trigger with a body, so only
    // the layer rule can keep them silent.
    Box("B", {0.5f, 0, 0}, {1, 1, 1}, false, 9);
    auto* c = Box("C", {0, 0, 10}, {1, 1, 1}, true);
    Body(c);
    auto* d = Box("D", {0, 0, 10.5f});
    d->SetEnabled(false);
    t.Step(3);
    // The streamed text is evaluated only if the check fails, so front() isn't called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    // Enabled again: it joins the world and the trigger meets it.
    d->SetEnabled(true);
    t.Step(3);
    // A and B still overlap and are still ignored here, so only the other pair may appear.
    EXPECT_EQ(log, (std::vector<std::string>{"C enter:D", "D enter:C"}));
    // Passing false lifts the rule, and the getter has to agree.
    eng::Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(8, 9));
}

// A pooled object switched off and on keeps its body: off, it meets nothing and no query finds it;
// on again in place or moved, it meets what it overlaps there.
TEST_F(PhysicsTest, ASwitchedOffColliderIsGoneUntilItComesBackInPlaceOrMoved) {
    auto* trigger = Box("T", {0, 0, 0}, {1, 1, 1}, true);
    Body(trigger);
    // P covers z 0 to 1 and the trigger -0.5 to 0.5, so they start half a metre into each other.
    auto* piece = Box("P", {0, 0, 0.5f});
    t.Step(2);
    ASSERT_EQ(log, (std::vector<std::string>{"T enter:P", "P enter:T"}));
    log.clear();
    // Switching off is expected to be silent: no exit event follows for either side.
    piece->gameObject().SetActive(false);
    t.Step(2);
    EXPECT_TRUE(log.empty());
    // The last argument leaves triggers out, so T can't answer this ray although it lies on its
    // path. A hit could only be P.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 5}, {0, 0, -1}, 10, ~0u, false));
    piece->gameObject().SetActive(true);
    t.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"T enter:P", "P enter:T"})) << "back in place";
    log.clear();
    piece->gameObject().SetActive(false);
    piece->transform().SetPosition({0, 0, 100});
    piece->gameObject().SetActive(true);
    // No step runs between switching on and this ray, so activation itself has to put the collider
    // at the transform's new place.
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 105}, {0, 0, -1}, 10, ~0u, false)) << "found where it now is";
    piece->gameObject().SetActive(false);
    piece->transform().SetPosition({0, 0, 0.5f});
    piece->gameObject().SetActive(true);
    // The log was cleared before the trip to z = 100 and no step ran there, so the two entries
    // belong to the return alone.
    t.Step(2);
    EXPECT_EQ(log.size(), 2u) << "moved back onto the trigger";
}

TEST_F(PhysicsTest, AHandlerDestroyingTheOtherSideEndsItsEventsSafely) {
    // Destroys the other object inside the callback, while the same pair still has an event due
    // for the other side.
    struct Killer : eng::Component {
        void OnTriggerEnter(eng::Collider& o) override { eng::Destroy(o.gameObject()); }
    };
    auto* bike = Box("Bike", {0, 0, 0}, {1, 1, 1}, true);
    Body(bike);
    bike->gameObject().AddComponent<Killer>();
    Box("Car", {0.5f, 0, 0});
    t.Step(3);
    // Only the first entry is compared, which leaves open whether Car is still told about the
    // meeting.
    EXPECT_EQ(log.front(), "Bike enter:Car");
    EXPECT_EQ(eng::GameObject::Find("Car"), nullptr);
    // Layer 0 without triggers rules out Bike, whose edge also lies at x = 0.5, so a hit would
    // mean that Car's shape had stayed in the world.
    EXPECT_FALSE(eng::Physics::Raycast({0.5f, 0, -5}, {0, 0, 1}, 10, 1u << 0, false));
}

TEST_F(PhysicsTest, DynamicBodyFallsLandsAndReportsTheContact) {
    // One metre thick and centred at -0.5, so its top is at y = 0 and the head, half a metre high,
    // rests with its centre at 0.25.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* head = Box("Head", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    auto* rb = Body(head, false, 40);
    t.StepTime(0.5f);
    float y = head->transform().position().y;
    // Free fall for 0.5 s covers 0.5 * 9.81 * 0.25 = 1.23 m, which gives about 3.77. The tolerance
    // allows for integration in steps. The speed by then is near -4.9 m/s.
    EXPECT_NEAR(y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(rb->velocity().y, -4.0f);
    // The 4.75 m fall takes about 0.98 s, so 2.5 s in total leaves time to settle.
    t.StepTime(2.0f);
    EXPECT_NEAR(head->transform().position().y, 0.25f, 0.05f);
    // Lying on the ground must not repeat the report: one entry for each side.
    EXPECT_EQ(log, (std::vector<std::string>{"Ground hit:Head", "Head hit:Ground"}));
    // The normal each side gets points from the other side towards it.
    EXPECT_GT(head->GetComponent<Recorder>()->lastNormal.y, 0.9f);
    // Moving it by hand teleports it.
    head->transform().SetPosition({3, 4, 0});
    // From rest, one step of gravity costs about 4 mm of height. A result near 0.25 would mean
    // that the simulation had overwritten the new position.
    t.Step();
    EXPECT_NEAR(head->transform().position().x, 3, 1e-3f);
    EXPECT_GT(head->transform().position().y, 3.9f);
}

TEST_F(PhysicsTest, ForcesActOverOneStepAndImpulsesAtOnce) {
    // The three boxes stand 50 m apart and the dynamic ones have no gravity, so their velocities
    // come from the forces alone.
    auto* a = Box("A", {0, 0, 0});
    auto* ra = Body(a, false, 40);
    ra->SetUseGravity(false);
    auto* b = Box("B", {0, 0, 50});
    auto* rbb = Body(b, false, 2);
    rbb->SetUseGravity(false);
    auto* k = Box("K", {0, 0, 100});
    auto* rk = Body(k);

    // The default mode is a lasting force, which is scaled by the step: 10000 / 40 = 250 m/s²,
    // times 0.02 s gives 5 m/s.
    ra->AddForce({0, 0, 10000});
    // An impulse is divided by the mass only: 4 / 2 = 2 m/s, whatever the step length.
    rbb->AddForce({4, 0, 0}, eng::ForceMode::Impulse);
    rk->AddForce({0, 1000, 0}, eng::ForceMode::Impulse);  // kinematic: ignored
    t.engine().Frame(eng::Time::FixedDeltaTime());
    EXPECT_NEAR(ra->velocity().z, 10000 / 40.0f * eng::Time::FixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(rbb->velocity().x, 2.0f, 1e-4f);
    EXPECT_EQ(rk->velocity(), Vec3(0));
    // The force is spent; the speed stays.
    t.engine().Frame(eng::Time::FixedDeltaTime());
    // Still 5 and not 10, so the force isn't applied again in the second step.
    EXPECT_NEAR(ra->velocity().z, 5.0f, 1e-3f);
    EXPECT_EQ(k->transform().position(), Vec3(0, 0, 100));

    // Off the centre it also spins the body.
    ra->AddForceAtPosition({0, 0, 10000}, a->transform().position() + Vec3(0.5f, 0, 0));
    t.engine().Frame(eng::Time::FixedDeltaTime());
    // Half a metre of arm along x with the push along z turns the body about y. Only the amount is
    // checked, not the sign.
    EXPECT_GT(glm::length(ra->angularVelocity()), 0.1f);

    // Turning dynamic into kinematic leaves it where the transform says.
    ra->SetKinematic(true);
    // The body still had speed and spin when it was switched, so the exact position after two
    // steps shows that neither is carried on.
    a->transform().SetPosition({7, 0, 0});
    t.Step(2);
    EXPECT_EQ(a->transform().position(), Vec3(7, 0, 0));
}

TEST_F(PhysicsTest, RaycastsFindTheNearestOrAllWithMasksAndTriggers) {
    // Along z the boxes cover 4 to 6, 7 to 9 and 11 to 13, with a gap between each, which fixes
    // the order of the hits.
    Box("Near", {0, 0, 5}, {2, 2, 2}, false, 6);
    Box("Trigger", {0, 0, 8}, {2, 2, 2}, true, 6);
    Box("Far", {0, 0, 12}, {2, 2, 2}, false, 11);
    auto* turned = Box("Turned", {20, 0, 0});
    turned->transform().SetRotation(eng::math::Euler({0, 45, 0}));
    t.Step();

    eng::RaycastHit hit;
    // The direction has length 2, yet the distance has to come back as 4: it is measured in metres
    // and not in multiples of the direction.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 11));
    EXPECT_EQ(hit.collider->name(), "Far");
    // The near face is at 4, just outside this range.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
    // A zero direction can't be normalised; it counts as a miss.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100));
    // A rotated box: the ray meets its corner edge at sqrt(0.5) before the centre.
    ASSERT_TRUE(eng::Physics::Raycast({10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(0.5f), 1e-3f);

    std::vector<eng::RaycastHit> hits;
    // The return value is the number of hits, and the list is sorted from near to far.
    EXPECT_EQ(eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100), 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Near");
    EXPECT_EQ(hits[1].collider->name(), "Trigger");
    EXPECT_EQ(hits[2].collider->name(), "Far");
    // The mask leaves Near and Trigger, and dropping triggers leaves one.
    EXPECT_EQ(eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100, 1u << 6, false), 1);
}

TEST_F(PhysicsTest, BoxCastsReportStartingOverlapsAtZeroAndSweepHitsByDistance) {
    // Covers z 0 to 1, while the cast box starts at -0.5 to 0.5, so the two overlap before any
    // movement.
    Box("Inside", {0, 0, 0.5f}, {1, 1, 1}, false, 6);
    Box("Ahead", {0, 0, 10}, {2, 2, 2}, false, 6);
    Box("Rail", {0, 0, 6}, {2, 2, 0.2f}, false, 11);
    // Its side nearest the path is at x = 2.5, out of reach of a sweep 0.5 wide to each side.
    Box("Beside", {3, 0, 10}, {1, 1, 1}, false, 6);
    t.Step();
    const Vec3 half(0.5f, 0.5f, 0.5f);
    // The constructor takes w first, so this is the identity rotation.
    const eng::Quat none(1, 0, 0, 0);

    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::BoxCast({0, 0, 0}, half, {0, 0, 1}, hit, none, 100, 1u << 6));
    EXPECT_EQ(hit.collider->name(), "Inside");
    EXPECT_EQ(hit.distance, 0);

    std::vector<eng::RaycastHit> hits;
    ASSERT_EQ(eng::Physics::BoxCastAll({0, 0, 0}, half, {0, 0, 1}, hits, none, 100, 1u << 6), 2);
    EXPECT_EQ(hits[0].collider->name(), "Inside");
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->name(), "Ahead");
    // The distance is the travel of the box's centre: after 8.5 m its front, half a metre ahead,
    // meets the face at z = 9.
    EXPECT_NEAR(hits[1].distance, 10 - 1 - 0.5f, 0.05f);

    // Starting clear: the first face met, on the mask asked.
    ASSERT_TRUE(eng::Physics::BoxCast({0, 0, 2}, half, {0, 0, 1}, hit, none, 100, 1u << 11));
    EXPECT_EQ(hit.collider->name(), "Rail");
    EXPECT_NEAR(hit.distance, 6 - 0.1f - 0.5f - 2, 0.05f);
    EXPECT_NEAR(hit.normal.z, -1, 0.05f);
    // Rail is met after 3.4 m, so a reach of 3 ends before it.
    EXPECT_FALSE(eng::Physics::BoxCast({0, 0, 2}, half, {0, 0, 1}, hit, none, 3, 1u << 11));
    // A wide box turned by 90 degrees about y reaches the side box.
    EXPECT_EQ(eng::Physics::BoxCastAll({0, 0, 2}, {0.5f, 0.5f, 3}, {0, 0, 1}, hits, eng::math::Euler({0, 90, 0}), 100, 1u << 6), 2);
}

TEST_F(PhysicsTest, OverlapBoxUsesTheTrueOrientedShapes) {
    // Turned by 45 degrees, its corners lie on the axes at 1.414 and its footprint is |x| + |z| <=
    // 1.414, while its bounds are a full square of that half size.
    auto* diamond = Box("Diamond", {0, 0, 0}, {2, 2, 2});
    diamond->transform().SetRotation(eng::math::Euler({0, 45, 0}));
    Box("Trigger", {5, 0, 0}, {1, 1, 1}, true, 3);
    t.Step();
    std::vector<eng::Collider*> found;
    struct Case {
        Vec3 centre;
        eng::Quat q;
        uint32_t mask;
        bool triggers;
        int expected;
    };
    // In the first row the query's nearest corner is (1, 1), where |x| + |z| is 2: inside the
    // bounds but off the shape. The last three rows ask for the same trigger on layer 3, which is
    // found, then left out by the trigger flag, then by the mask.
    const Case cases[] = {
        {{1.25f, 0, 1.25f}, eng::Quat(1, 0, 0, 0), eng::Physics::kAllLayers, true, 0},  // in the bounds, off the shape
        {{1.0f, 0, 0}, eng::Quat(1, 0, 0, 0), eng::Physics::kAllLayers, true, 1},
        {{1.6f, 0, 0}, eng::math::Euler({0, 45, 0}), eng::Physics::kAllLayers, true, 1},
        {{5, 0, 0}, eng::Quat(1, 0, 0, 0), eng::Physics::kAllLayers, true, 1},
        {{5, 0, 0}, eng::Quat(1, 0, 0, 0), eng::Physics::kAllLayers, false, 0},
        {{5, 0, 0}, eng::Quat(1, 0, 0, 0), 1u << 0, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Physics::OverlapBox(c.centre, {0.25f, 0.25f, 0.25f}, found, c.q, c.mask, c.triggers), c.expected)
            << c.centre.x << "," << c.centre.z;
}

}  // namespace
