// The menu scene's showcase: one load per bike, requests during a load, a failed load, the
// saved and previewed colours, the camera views, and the bike's ride parts kept off.

#include "GarageFixture.h"

#include "data/CoreSoConfig.h"
#include "data/MotorPropertiesExcelData.h"
#include "core/CommonUtils.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/sound/VehicleAudio.h"

namespace {

// The tests boot the garage, ask the showcase for bikes, colours and camera views, and check the
// models and paint it leaves behind. A load runs over several engine steps, so a test that asks
// for a bike not yet loaded waits for the loading flag to clear before it looks at the result.
// Models are counted by prefab address, and paint is read from the renderers' own slot properties.
// Tests that edit the player do so through the callback given to Boot, because the showcase picks
// its first bike and colours from that data.
class ShowcaseTest : public GarageTest {
protected:
    SceneMainCtrol& Showcase() { return SceneMainCtrol::Instance(); }
    // Steps the engine until no load is running, with 300 as the limit, so ASSERT_TRUE around it
    // stops a test whose load never ends. It covers one load: a request kept during that load may
    // start another one afterwards.
    bool Settle() {
        return te->StepUntil([this] { return !Showcase().IsLoading(); }, 300);
    }
    // Counts the live models named after the address; references whose object is gone are skipped.
    // This relies on a model keeping its prefab address as its name, which the first test checks.
    int Instances(const std::string& address) {
        int n = 0;
        for (const auto& ref : Showcase().LoadedModels())
            if (ref.Get() && ref.Get()->name() == address) ++n;
        return n;
    }
    static std::string Address(int id) { return "prefabs/" + MotorTable::GetMotor(id).template_1; }
    // The paint colour of the shown bike's changeable slot, as MotoColor set it.
    static eng::Color Paint(eng::GameObject& bike) {
        for (eng::MeshRenderer* r : bike.GetComponentsInChildren<eng::MeshRenderer>(true)) {
            const auto& slots = r->sharedMaterials();
            for (size_t slot = 0; slot < slots.size(); ++slot) {
                if (!slots[slot] || !MotoColor::IsChangeable(slots[slot]->name)) continue;
                // The colour is read from the renderer's properties for this slot, not from the
                // shared material.
                const eng::MaterialProperties* own = r->SlotProperties(slot);
                const eng::MaterialProperty* c = own ? own->Find("_Color") : nullptr;
                if (c) return {c->value.x, c->value.y, c->value.z, c->value.w};
            }
        }
        // All zero, alpha included, means no changeable slot has a _Color of its own. The
        // preview's blue has alpha 1, so unpainted slots cannot pass for it.
        return {0, 0, 0, 0};
    }
};

TEST_F(ShowcaseTest, StartShowsTheCurrentBikeWithItsRideOff) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 0; }));
    SceneMainCtrol& s = Showcase();
    EXPECT_EQ(s.ShownId(), 0);
    eng::GameObject* bike = s.ShownModel();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->name(), Address(0));
    EXPECT_EQ(bike->transform().parent(), s.motoPoint.Get());
    // Adding 360 before fmod brings a negative angle into 0 to 360: -90 becomes 270, so both
    // spellings of the same turn pass.
    EXPECT_NEAR(std::fmod(bike->transform().localEulerAngles().y + 360, 360), 270, 1e-3);
    for (auto* c : bike->GetComponentsInChildren<MotorMover>(true)) EXPECT_FALSE(c->enabled());
    for (auto* c : bike->GetComponentsInChildren<VehicleAudio>(true)) EXPECT_FALSE(c->enabled());
    for (auto* c : bike->GetComponentsInChildren<MotoPlayerCamera>(true)) EXPECT_FALSE(c->enabled());
}

TEST_F(ShowcaseTest, EachBikeLoadsOnceAndIsReused) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 0; }));
    SceneMainCtrol& s = Showcase();
    s.ShowBike(0);
    EXPECT_FALSE(s.IsLoading()) << "the shown bike again";
    s.ShowBike(1);
    ASSERT_TRUE(Settle());
    // The first entry is bike 0, loaded at boot. Keeping the pointer lets the check below prove
    // that the same object comes back, not a second copy with the same name.
    eng::GameObject* first = s.LoadedModels().front().Get();
    s.ShowBike(0);
    EXPECT_FALSE(s.IsLoading()) << "bike 0 is reused";
    EXPECT_EQ(s.ShownModel(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(s.LoadedModels().size(), 2u);
    EXPECT_EQ(Instances(Address(0)), 1);
    EXPECT_EQ(Instances(Address(1)), 1);
    int shown = 0;
    // Each active model adds 1, so a total of 1 means the other loaded bike is hidden but still in
    // the list.
    for (const auto& ref : s.LoadedModels()) shown += ref.Get()->activeSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(ShowcaseTest, RequestsDuringALoadEndWithTheNewestShownAndNoSecondLoad) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 0; }));
    SceneMainCtrol& s = Showcase();
    s.ShowBike(2);
    ASSERT_TRUE(s.IsLoading());
    // The second request replaces the first as the one kept, which is why bike 3 never gets a
    // model.
    s.ShowBike(3);
    s.ShowBike(4);
    EXPECT_EQ(s.ShownId(), 2) << "kept, not started";
    ASSERT_TRUE(Settle());
    // Bike 4 can start loading once bike 2 has finished. This step gives it room to start, and the
    // second Settle waits for it.
    te->Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(s.ShownId(), 4);
    EXPECT_EQ(s.ShownModel()->name(), Address(4));
    EXPECT_EQ(Instances(Address(2)), 1);
    EXPECT_EQ(Instances(Address(3)), 0);
    EXPECT_EQ(Instances(Address(4)), 1);
}

TEST_F(ShowcaseTest, AFailedLoadLogsClearsTheFlagAndKeepsThePreviousBike) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 0; }));
    SceneMainCtrol& s = Showcase();
    eng::GameObject* previous = s.ShownModel();
    // Row 5 now names a prefab that does not exist. The table is cleared after the edit, so that
    // rows it has already read do not hide the new name.
    M_Excel::coreSoConfig->motorPropertiesExcelData->items[5].template_1 = "Moto_NotBuilt";
    MotorTable::Clear();
    s.ShowBike(5);
    // A failed load has to clear the loading flag too; otherwise the request for bike 1 below
    // would be kept and not started.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Logged("did not load"));
    EXPECT_EQ(s.ShownModel(), previous);
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_EQ(s.ShownId(), 0);
    s.ShowBike(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(s.ShownId(), 1) << "the next request loads";
}

TEST_F(ShowcaseTest, ColoursFollowTheRecordTheTableAndThePreview) {
    ASSERT_TRUE(Boot([](D_Player& p) {
        p.currentMoto = 0;
        p.motos.front().defaultColor = "#00FF00";
        MotosData broken;
        broken.motoID = 2;
        // Two digits where six are needed: bike 2 is owned, but its colour cannot be parsed.
        broken.defaultColor = "#12";
        p.motos.push_back(broken);
    }));
    SceneMainCtrol& s = Showcase();
    EXPECT_EQ(Paint(*s.ShownModel()), CommonUtils::ParseHexColor("#00FF00"));
    // A preview paints the model and leaves the record alone, so ApplySavedColour can bring the
    // green back.
    s.PreviewColour({0, 0, 1, 1});
    EXPECT_EQ(Paint(*s.ShownModel()), eng::Color(0, 0, 1, 1));
    s.ApplySavedColour();
    EXPECT_EQ(Paint(*s.ShownModel()), CommonUtils::ParseHexColor("#00FF00"));
    // Not owned: the table's colour; a record with a bad colour: the table's, logged.
    for (int id : {1, 2}) {
        s.ShowBike(id);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Paint(*s.ShownModel()), CommonUtils::ParseHexColor(MotorTable::GetMotor(id).defaultColor)) << id;
    }
    EXPECT_TRUE(Logged("not \"#RRGGBB\""));
}

TEST_F(ShowcaseTest, MoveCameraTweensTheRigToEachViewAndIgnoresOthers) {
    ASSERT_TRUE(Boot());
    SceneMainCtrol& s = Showcase();
    // The order matters: each position sits at the index that MoveCamera takes for it.
    const eng::Vec3 views[] = {s.mainCameraPos, s.storeCameraPos, s.storeGaiZaoPos};
    // Starting with view 1 gives each move a distance to cover, and ending on 0 sets the position
    // that the unknown view 3 must leave unchanged.
    for (int view : {1, 2, 0}) {
        s.MoveCamera(view);
        // Checked at 0.125 s and again at 0.275 s, so the tween has to last longer than the first
        // and be finished by the second.
        te->StepTime(0.125f);
        EXPECT_GT(glm::length(s.mainTr->localPosition() - views[view]), 1e-3) << "still moving";
        te->StepTime(0.15f);
        EXPECT_NEAR(glm::length(s.mainTr->localPosition() - views[view]), 0, 1e-4) << view;
    }
    s.MoveCamera(3);
    te->StepTime(0.3f);
    EXPECT_NEAR(glm::length(s.mainTr->localPosition() - views[0]), 0, 1e-4);
}

TEST_F(ShowcaseTest, ReleaseBikeHandsBackEveryModelAndEmptiesTheList) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 0; }));
    SceneMainCtrol& s = Showcase();
    s.ShowBike(1);
    ASSERT_TRUE(Settle());
    // The references are copied first because ReleaseBike empties the list they come from.
    std::vector<eng::Ref<eng::GameObject>> models(s.LoadedModels().begin(), s.LoadedModels().end());
    s.ReleaseBike();
    EXPECT_TRUE(s.LoadedModels().empty());
    EXPECT_EQ(s.ShownModel(), nullptr);
    // The step lets the destruction take effect before the references are expected to read null.
    te->Step();
    for (const auto& m : models) EXPECT_EQ(m.Get(), nullptr);
}

TEST_F(ShowcaseTest, AnUnknownCurrentBikeShowsTheFirst) {
    ASSERT_TRUE(Boot([](D_Player& p) { p.currentMoto = 99; }));
    EXPECT_EQ(Showcase().ShownId(), 0);
    EXPECT_TRUE(Logged("not in the motorbike table"));
}

}  // namespace
