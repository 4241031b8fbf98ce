#pragma once
// Mode selection: four cards (career, endless, time trial, boss), the career card's next level
// with its required speed and a warning when the bike is too slow, an upgrade button to the
// store, and Start, which fills the run selection and loads the game scene.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "screens/IModeSelectTopBar.h"
#include "screens/TopBarView.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace eng

class U_GameSelect : public BaseUI, public IModeSelectTopBar {
public:
    static constexpr const char* UIAddress = "U_GameSelect";

    static constexpr int kRedGap = 15;
    static constexpr int kYellowGap = 5;

    eng::Ref<eng::Button> startButton, upgradeButton;
    eng::Ref<eng::GameObject> upgradeRedDot, selectedFlg;
    eng::Ref<eng::Button> careerButton;
    eng::Ref<eng::Text> careerLevelText, careerSpeedLabel, careerSpeedText, hardTipText;
    eng::Ref<eng::Transform> ways, times;
    eng::Ref<eng::Button> endlessButton;
    std::vector<eng::Ref<eng::GameObject>> endlessLockedObjs, endlessUnlockObjs;
    eng::Ref<eng::Text> endlessScoreText, endlessUnlockText;
    eng::Ref<eng::Button> timeTrialButton;
    std::vector<eng::Ref<eng::GameObject>> timeTrialLockedObjs, timeTrialUnlockObjs;
    eng::Ref<eng::Text> timeTrialScoreText, timeTrialUnlockText;
    eng::Ref<eng::Button> bossButton;
    std::vector<eng::Ref<eng::GameObject>> bossLockedObjs, bossUnlockObjs;
    eng::Ref<eng::Text> bossScoreText, bossUnlockText;
    eng::Ref<eng::Button> kfBtn;

    // 0 career, 1 endless, 2 time trial, 3 boss; -1 none.
    int selectedMode = -1;
    bool speedWarning = false;
    bool careerTwoWay = false;
    int careerLocation = 0;
    int careerTimeOfDay = 0;

    void Awake() override;
    void Open(const UIArgs& args) override;

    // Puts the top bar in that view; may start the upgrade guide step.
    void SetTopBarState(TopBarView view) override;

    void SelectMode(int mode, bool instant);
    // Start's run selection for the selected mode (GameStateData), without loading anything.
    void FillRunSelection();
    // The level unlocking mode 1..3 by the unlock rule (configuration or remote override).
    static int UnlockLevel(int mode);

protected:
    void OnDestroy() override;

private:
    void FillCareerCard();
    void FillModeCards();
    void CheckNewModes();
    void OrderCards();
    void SortCards(int group);
    void LayOutCards();
    void OnCardClick(int mode);
    void OnStart();
    void OnUpgrade();
    eng::Button* CardButton(int mode) const;

    eng::Tween newCardTween, oldCardTween;
};
