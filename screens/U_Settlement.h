#pragma once
// The result of a career or endless run: the score, the run's statistics and reward rows, the
// career records, the total coin reward counting up, and the way on (next level or another run,
// home, the first-purchase offer). The rating popup may open over it.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "screens/SettlementRewardTally.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

struct D_Player;

class U_Settlement : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Settlement";
    static constexpr float kReferenceHeight = 1080;
    static constexpr float kCountUpTime = 1.7f;
    static constexpr float kBackgroundFadeTime = 0.25f;

    eng::Ref<eng::Image> lvFill_1;
    eng::Ref<eng::Text> score_txt;
    eng::Ref<eng::Transform> win_txt;
    eng::Ref<eng::Transform> fail_txt;
    eng::Ref<eng::Transform> win_Image;
    eng::Ref<eng::Text> txt1, txt2, txt3, txt4;
    eng::Ref<eng::Text> txt6, txt7, txt8, txt9;
    eng::Ref<eng::Text> txt11;
    eng::Ref<eng::Text> functionBtnText;
    eng::Ref<eng::Text> extraGemDesText;

    float resultScore = 0;
    bool resultShown = false;
    SettlementRewardTally tally;
    CountUpValue countUp;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Open(const UIArgs& args) override;

    // Called by the screen's animation.
    void AnimationEvent();
    void TryShowInterstitialAd();
    void OnPurchaseDone(bool success);
    void OnPop4Closed();
    void GoNext();
    void PlayRandomChallenge();

protected:
    void OnButtonClick(const std::string& name) override;
    void KillTweens() override;

private:
    void ShowResult();
    void GoHome();
    // The career records of this result (failure streak, best score, first clear, star); answers
    // the level coins.
    int ApplyCareerRecords(D_Player& player, int levelId, bool won, bool withStar);
    // Cleans the run up (unless done already) and opens the loading screen, which then starts
    // the scene of startCode.
    void LeaveTo(int startCode, bool closeHud, bool cleanup = true);
    void SetText(const eng::Ref<eng::Text>& text, const char* child, const std::string& value);
    void SetShown(const eng::Ref<eng::Transform>& t, const char* child, bool shown);

    eng::Ref<eng::GameObject> btn1_5;
    eng::Ref<eng::GameObject> homeBtn;
    eng::Ref<eng::Transform> root;
    eng::Tween countTween;
    eng::Tween bgTween;
    bool leaving = false;
};
