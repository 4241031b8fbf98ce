/*
 * Asks for a star rating and rewards a high one. Awake resolves the star buttons in rating order,
 * Open lights three stars and saves the shown mark, and a star click goes through OnButtonClick to
 * Rate, which lights the stars, grants or merely tracks, and closes.
 */
#include "screens/U_Popup3.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/Trel_GM.h"
#include "data/D_Common.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/SaveSectionNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/EventTracker.h"
#include "platform/M_Sdk.h"
#include "screens/RewardGrants.h"

#include <string_view>

namespace {

// The order is the rating: a name's position here is its index in stars and the value given to
// Rate, so "star_3" means index 3, four stars. Keep as many names as stars has slots.
constexpr std::string_view kStarNames[] = {"star", "star_1", "star_2", "star_3", "star_4"};
constexpr int kRewardBikeId = 2;
constexpr int kRewardGems = 2;

}  // namespace

void U_Popup3::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) animPanel = dynamic_cast<eng::RectTransform*>(root);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (eng::Button* star = GetControl<eng::Button>(kStarNames[i]))
            stars[i] = &star->transform();
        else
            Debugger::LogError("U_Popup3: star button '" + std::string(kStarNames[i]) + "' missing, that star is skipped");
    }
}

void U_Popup3::Open(const UIArgs& args) {
    BaseUI::Open(args);
    LightStars(2);
    // Marked on opening, so whichever button closes it the rating shows only once.
    if (D_Common* common = PlayerDataStore::Instance().DCommon.get()) {
        common->frist_pop3 = true;
        PlayerDataStore::Instance().Save(SaveSectionNames::COMMON);
    } else {
        Debugger::LogError("U_Popup3: the COMMON record is not loaded, the rating is not marked shown");
    }
}

void U_Popup3::LightStars(int lastLit) {
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::Transform* star = stars[i].Get();
        // A star that Awake did not find, or one without children, is passed over, as there is no
        // lit look to switch.
        if (!star || star->childCount() == 0) continue;
        star->GetChild(0)->gameObject().SetActive(int(i) <= lastLit);
    }
}

void U_Popup3::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "closeBtn") {
        Close(true);
        return;
    }
    for (size_t i = 0; i < std::size(kStarNames); ++i)
        if (name == kStarNames[i]) {
            Rate(int(i));
            return;
        }
}

void U_Popup3::Rate(int index) {
    if (index < 0 || index >= int(stars.size())) {
        Debugger::LogError("U_Popup3: rating " + std::to_string(index) + " is not 0-4, ignored");
        return;
    }
    LightStars(index);
    // Indexes 3 and 4 are four and five stars; index 2, three stars, falls to the low branch,
    // which records the event without a reward.
    if (index >= 3) {
        if (D_Player* player = RewardGrants::Player(UIAddress)) player->AddGem(kRewardGems);
        RewardGrants::GrantBikeOnce(kRewardBikeId);
        EventTracker::Track(EventTracker::evaluate, "evaluate_high");
        Trel_GM::isJumpApp = true;
        M_Sdk::Instance().OpenStorePage();
    } else {
        EventTracker::Track(EventTracker::evaluate, "evaluate_low");
    }
    Close(true);
}
