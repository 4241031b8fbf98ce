#pragma once
// The main-menu scene's bike showcase: loads each bike's model once (kept by address under
// motoPoint), switches between them, paints the shown one in its saved or a previewed colour and
// moves the camera rig between the menu, store and repaint views. Only the bike's look runs here:
// its ride components are switched off as it arrives.

#include "core/ComponentSingleton.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class MainMouseOrbit;

class SceneMainCtrol : public ComponentSingleton<SceneMainCtrol> {
public:
    // Camera views for MoveCamera.
    static constexpr int kMainView = 0, kStoreView = 1, kModifyView = 2;
    static constexpr float kMoveTime = 0.25f;

    eng::Ref<eng::Transform> motoPoint;
    eng::Vec3 mainCameraPos{0, 0, 0};
    eng::Vec3 storeCameraPos{0, 0, 0};
    eng::Vec3 storeGaiZaoPos{0, 0, 0};
    eng::Ref<eng::Transform> mainTr;
    eng::Ref<MainMouseOrbit> mo;

    void Start() override;
    void OnDestroy() override;

    // Shows bike id; asked during a load, the newest id is kept and shown once the load ends.
    void ShowBike(int id);
    // 0 main, 1 store, 2 repaint: tweens mainTr's local position there; other values nothing.
    void MoveCamera(int view);
    // The shown bike's owned colour, else its table colour.
    void ApplySavedColour();
    // Paints the shown bike without saving anything.
    void PreviewColour(const eng::Color& colour);
    // Releases every loaded model, last first, and empties the list.
    void ReleaseBike();

    int ShownId() const { return shownId; }
    bool IsLoading() const { return loading; }
    eng::GameObject* ShownModel() const;
    const std::vector<eng::Ref<eng::GameObject>>& LoadedModels() const { return loadedModels; }

private:
    void OnModelLoaded(eng::GameObject* model, const std::string& address);
    void OnModelFailed(const std::string& address);
    void Present(eng::GameObject& model);
    void TakePending();
    // The owned record's "#RRGGBB", else the table's; a bad text is logged and skipped.
    static std::string SavedColour(int id);

    eng::Ref<eng::GameObject> shownModel;
    std::vector<eng::Ref<eng::GameObject>> loadedModels;
    int shownId = -1;
    // The id shownModel belongs to (shownId moves ahead of it while a load runs).
    int shownModelId = -1;
    // The newest ShowBike asked for during a load, -1 for none.
    int pendingId = -1;
    bool loading = false;
};
