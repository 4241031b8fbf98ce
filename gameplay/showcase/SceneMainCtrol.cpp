/*
 * Shows one bike model at a time in the menu scene and paints it. ShowBike takes the model from
 * loadedModels when its name matches the address, otherwise it starts a load whose callbacks end
 * in OnModelLoaded or OnModelFailed. Both clear loading and then run TakePending, which feeds a
 * request made meanwhile back into ShowBike. Present is the shared last step for new and kept
 * models. MoveCamera works apart from this, tweening the rig to one of three positions.
 */
#include "gameplay/showcase/SceneMainCtrol.h"

#include "core/AssetLoader.h"
#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/camera/PositionShake.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "core/Trel_GM.h"
#include "gameplay/sound/VehicleAudio.h"

#include <cctype>

namespace {

constexpr const char* kTag = "Showcase";

// Serves as the load address and, through OnModelLoaded, as the model's name, which ShowBike
// compares to find a loaded model again.
std::string ModelAddress(const MotorDefinition& def) { return "prefabs/" + def.template_1; }

bool IsHexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// The bike's ride parts stay off in the menu: only its look runs here.
void SwitchOffRide(eng::GameObject& model) {
    for (auto* c : model.GetComponentsInChildren<MotorMover>(true)) c->SetEnabled(false);
    for (auto* c : model.GetComponentsInChildren<VehicleAudio>(true)) c->SetEnabled(false);
    for (auto* c : model.GetComponentsInChildren<MotoPlayerCamera>(true)) c->SetEnabled(false);
    for (auto* c : model.GetComponentsInChildren<PositionShake>(true)) c->SetEnabled(false);
}

}  // namespace

void SceneMainCtrol::Start() {
    loadedModels.clear();
    AudioManager::Instance().PlayMusic("bg");
    const auto& store = PlayerDataStore::Instance();
    ShowBike(store.DPlayer ? store.DPlayer->currentMoto : 0);
    Trel_GM::SceneInt = 0;
}

void SceneMainCtrol::OnDestroy() {
    if (mainTr) eng::Tween::Kill(mainTr.Get());
}

void SceneMainCtrol::ShowBike(int id) {
    if (loading) {
        // The newest request wins once the load in flight has ended.
        pendingId = id;
        return;
    }
    if (id == shownId) return;
    const int count = MotorTable::GetMotorCount();
    if (id < 0 || id >= count) {
        eng::Log::Error(kTag, "ShowBike: bike {} is not in the motorbike table ({} bikes), showing bike 0", id, count);
        id = 0;
        // Bike 0 may already be on show, and an empty table has no bike 0 to load.
        if (id == shownId || count <= 0) return;
    }
    shownId = id;
    const std::string address = ModelAddress(MotorTable::GetMotor(id));
    if (eng::GameObject* shown = shownModel.Get()) shown->SetActive(false);
    for (const auto& ref : loadedModels) {
        if (eng::GameObject* model = ref.Get(); model && model->name() == address) {
            Present(*model);
            return;
        }
    }
    if (!motoPoint) {
        eng::Log::Error(kTag, "ShowBike: no motoPoint, bike {} is not shown", id);
        return;
    }
    loading = true;
    eng::Ref<SceneMainCtrol> self(this);
    AssetLoader::Instance().InstantiateWithCallbacks(
        address, motoPoint.Get(),
        [self, address](eng::GameObject* model) {
            // The component may be gone when the load ends; the instance then has no owner and is
            // released here.
            if (SceneMainCtrol* s = self.Get()) s->OnModelLoaded(model, address);
            else if (model) AssetLoader::Instance().ReleaseInstance(model);
        },
        [self, address] {
            if (SceneMainCtrol* s = self.Get()) s->OnModelFailed(address);
        });
}

void SceneMainCtrol::OnModelLoaded(eng::GameObject* model, const std::string& address) {
    loading = false;
    if (!model) {
        OnModelFailed(address);
        return;
    }
    model->SetName(address);
    SwitchOffRide(*model);
    loadedModels.emplace_back(model);
    Present(*model);
    // Comes last: with bike 2 loading and 3, then 5 requested, 2 is presented first and pendingId
    // 5 then replaces it.
    TakePending();
}

void SceneMainCtrol::OnModelFailed(const std::string& address) {
    loading = false;
    eng::Log::Error(kTag, "ShowBike: the model '{}' did not load; the previous bike stays", address);
    // The previous model, if any, shows again and is what the showcase now shows.
    shownId = -1;
    // Back at its own id, or at -1 with no model, shownId no longer equals the failed bike, so
    // asking for that bike again starts a new load.
    if (eng::GameObject* previous = shownModel.Get()) {
        previous->SetActive(true);
        shownId = shownModelId;
    }
    TakePending();
}

void SceneMainCtrol::TakePending() {
    if (pendingId < 0) return;
    const int next = pendingId;
    // Cleared before the call, because ShowBike may start a load of its own, and the next
    // TakePending must not repeat this request.
    pendingId = -1;
    ShowBike(next);
}

void SceneMainCtrol::Present(eng::GameObject& model) {
    model.transform().SetLocalEulerAngles({0, -90, 0});
    // Must be set before ApplySavedColour, which paints shownModel; activating comes last, so the
    // model appears already painted.
    shownModel = &model;
    shownModelId = shownId;
    ApplySavedColour();
    model.SetActive(true);
}

void SceneMainCtrol::MoveCamera(int view) {
    const eng::Vec3* to = view == kMainView    ? &mainCameraPos
                          : view == kStoreView ? &storeCameraPos
                          : view == kModifyView ? &storeGaiZaoPos
                                               : nullptr;
    eng::Transform* rig = mainTr.Get();
    if (!to || !rig) return;
    // Without this an earlier move still in progress would pull the same rig toward its old view.
    eng::Tween::Kill(rig);
    eng::Tween::LocalMove(*rig, *to, kMoveTime);
}

std::string SceneMainCtrol::SavedColour(int id) {
    const MotorDefinition def = MotorTable::GetMotor(id);
    std::string text = def.defaultColor;
    const auto& store = PlayerDataStore::Instance();
    if (store.DPlayer)
        for (const MotosData& owned : store.DPlayer->motos)
            if (owned.motoID == id) {
                // Returns on the first record for this bike; a bad one, such as "#12AB3" with six
                // characters, falls back to the table colour, and a bad table colour to white.
                if (IsHexColour(owned.defaultColor)) return owned.defaultColor;
                eng::Log::Error(kTag, "PLAYER motos: bike {} has the colour '{}', not \"#RRGGBB\"; showing the table colour",
                                id, owned.defaultColor);
                break;
            }
    return IsHexColour(text) ? text : "#FFFFFF";
}

void SceneMainCtrol::ApplySavedColour() {
    if (shownId < 0 || !shownModel) return;
    PreviewColour(CommonUtils::ParseHexColor(SavedColour(shownId)));
}

void SceneMainCtrol::PreviewColour(const eng::Color& colour) {
    eng::GameObject* model = shownModel.Get();
    if (!model) return;
    if (MotoColor* paint = model->GetComponent<MotoColor>()) paint->SetColor(colour);
}

void SceneMainCtrol::ReleaseBike() {
    for (auto it = loadedModels.rbegin(); it != loadedModels.rend(); ++it)
        if (eng::GameObject* model = it->Get()) AssetLoader::Instance().ReleaseInstance(model);
    loadedModels.clear();
    shownModel.Reset();
    // With no id shown, the next ShowBike passes the same-bike test even for the bike just
    // released, and loads it again.
    shownId = -1;
    pendingId = -1;
}

eng::GameObject* SceneMainCtrol::ShownModel() const { return shownModel.Get(); }
