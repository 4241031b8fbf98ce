/*
 * Describes unlocked game modes the player has not been told about, one page at a time.
 * PendingMode picks the mode from the saved flags and the unlock levels; ShowNextMode sets that
 * mode's flag, saves and fills the page. A btn1 click asks again: another pending mode grows in on
 * the same popup, and none closes it.
 */
#include "screens/U_Popup6.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/LanguageManager.h"
#include "data/CoreSoConfig.h"
#include "data/D_Player.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/RewardGrants.h"

#include <array>

namespace {

constexpr float kStepTime = 0.25f;

// The pointer to member lets one loop test a different saved D_Player flag for each mode.
struct ModeRow {
    bool D_Player::*shown;
    const char* textKey;
};
// Endless, time trial, boss: the order the descriptions come in and of modeImageRoot's children.
constexpr std::array<ModeRow, 3> kModes = {{{&D_Player::endlessModePopup, "des_endless"},
                                            {&D_Player::timeTrialModePopup, "des_timetrail"},
                                            {&D_Player::bossModePopup, "boss_mode_des"}}};

std::array<int, 3> UnlockLevels() {
    // Starts at zero, so without the table each mode counts as reached from level 0, unless the
    // remote values below replace it.
    std::array<int, 3> levels{};
    if (const CoreSoConfig* config = M_Excel::coreSoConfig.get(); config && config->gameTotal_SO)
        levels = {config->gameTotal_SO->endlessUnlockLevel, config->gameTotal_SO->timeTrialUnlockLevel,
                  config->gameTotal_SO->bossUnlockLevel};
    else
        Debugger::LogError("U_Popup6: GameTotal_SO is not loaded, every mode counts as unlocked at level 0");
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    const RemoteConfigData& rc = remote.configs;
    if ((remote.IsGroup2() || remote.IsGroup3()) && !rc.rc_normal.empty() && rc.rc_normal[0] == 1 && !rc.rc_mode_unlock.empty() &&
        rc.rc_mode_unlock[0] == 1) {
        if (rc.rc_mode_unlock.size() < 4)
            Debugger::LogError("U_Popup6: rc_mode_unlock holds " + std::to_string(rc.rc_mode_unlock.size()) +
                               " values, the modes it lacks keep their table levels");
        // Element 0 is the switch, so mode i reads element i + 1. With {1, 5, 8} endless unlocks
        // at 5 and time trial at 8, while boss keeps its table level because element 3 does not
        // exist.
        for (size_t i = 0; i < levels.size(); ++i)
            if (i + 1 < rc.rc_mode_unlock.size()) levels[i] = rc.rc_mode_unlock[i + 1];
    }
    return levels;
}

// The first mode unlocked and not yet described, or -1.
int PendingMode(const D_Player& player) {
    const std::array<int, 3> levels = UnlockLevels();
    // The first match in kModes order wins and the level bound is inclusive: with levels {5, 8,
    // 12}, career level 8 and endless already shown, the result is 1, time trial.
    for (size_t i = 0; i < kModes.size(); ++i)
        if (!(player.*kModes[i].shown) && player.currentCareerLevel >= levels[i]) return int(i);
    return -1;
}

}  // namespace

void U_Popup6::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) {
        animPanel = dynamic_cast<eng::RectTransform*>(root);
        if (eng::Transform* button = RewardGrants::FindChild(*root, "btn1", UIAddress)) btn1 = &button->gameObject();
    }
    RewardGrants::SetActive(btn1.Get(), false);
}

void U_Popup6::Open(const UIArgs& args) {
    if (eng::Image* bg = RewardGrants::FindChildComponent<eng::Image>(transform(), "BG", UIAddress)) {
        bg->SetColor(eng::Color(0, 0, 0, 0));
        eng::Ref<eng::Image> image(bg);
        eng::Tween::To<float>(bg, [image] { return image->color().a; },
                              [image](float a) {
                                  eng::Color c = image->color();
                                  c.a = a;
                                  image->SetColor(c);
                              },
                              1.0f, kStepTime)
            .SetUpdate(true);
    }
    BaseUI::Open(args);
    ShowNextMode();
}

void U_Popup6::PlayAnimation(bool isIn, std::function<void()> onDone) {
    // Cleared at the start of either direction and set at the end of an opening one, which is also
    // when btn1 appears. The caller's onDone runs even if the popup is gone by then.
    inAnimationDone = false;
    eng::Ref<U_Popup6> self(this);
    BaseUI::PlayAnimation(isIn, [self, isIn, onDone = std::move(onDone)] {
        if (U_Popup6* popup = self.Get()) {
            popup->inAnimationDone = isIn;
            if (isIn) RewardGrants::SetActive(popup->btn1.Get(), true);
        }
        if (onDone) onDone();
    });
}

bool U_Popup6::HasPendingMode() const {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    return player && PendingMode(*player) >= 0;
}

void U_Popup6::ShowNextMode() {
    D_Player* player = RewardGrants::Player(UIAddress);
    if (!player) return;
    // A result of -1 matches no child index, so the loop below then hides each picture.
    const int mode = PendingMode(*player);
    // Nothing pending: the popup shows no mode and its button closes it.
    if (eng::Transform* images = modeImageRoot.Get())
        for (int i = 0; i < images->childCount(); ++i) images->GetChild(i)->gameObject().SetActive(i == mode);
    if (mode < 0) {
        if (eng::Text* text = descriptionText.Get()) text->SetText("");
        return;
    }
    // Marked and saved when displayed, not when dismissed: the next HasPendingMode must look past
    // this mode, or btn1 would bring up the same page again and again.
    player->*kModes[size_t(mode)].shown = true;
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    if (eng::Text* text = descriptionText.Get()) text->SetText(LanguageManager::Instance().GetText(kModes[size_t(mode)].textKey));
}

void U_Popup6::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name != "btn1") return;
    if (!HasPendingMode()) {
        Close(true);
        return;
    }
    eng::RectTransform* panel = animPanel.Get();
    // The panel shrinks to nothing before its content changes, so the new page grows in rather
    // than swapping in view; btn1 stays hidden until the tween completes, which keeps a quick
    // click from skipping a page.
    if (panel) panel->SetLocalScale({0, 0, 0});
    RewardGrants::SetActive(btn1.Get(), false);
    ShowNextMode();
    // Without a panel there is no tween to bring btn1 back, so it must be shown here or the player
    // could not move on with it.
    if (!panel) {
        RewardGrants::SetActive(btn1.Get(), true);
        return;
    }
    eng::Ref<U_Popup6> self(this);
    eng::Tween::Scale(*panel, 1.0f, kStepTime)
        .SetEase(eng::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self] {
            if (U_Popup6* popup = self.Get()) RewardGrants::SetActive(popup->btn1.Get(), true);
        });
}
