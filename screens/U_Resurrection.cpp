/*
 * Counts down an offer to revive the rider and hands the answer to SceneGameCtrol. Open starts the
 * panel motion and the countdown; Update takes time off until zero, while a button or the advert's
 * result may end the offer earlier. Every ending checks the counting flag and clears it before
 * OnRevive is called, so the first one wins and later ones are dropped. The gem purchase ends the
 * offer itself; the other endings go through Finish.
 */
#include "screens/U_Resurrection.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/LevelEventReporter.h"
#include "platform/M_Sdk.h"
#include "screens/PopupChildren.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kName = "U_Resurrection";

// Puts a side panel at its start and slides it across, on real time so it never sticks off screen
// when the offer opens over a stopped clock.
void SlideIn(eng::RectTransform* panel, float fromX, float toX) {
    if (!panel) return;
    eng::Vec2 p = panel->anchoredPosition();
    // The tween's getter reads the panel's current x, so the start position is set before the
    // tween is made. Only x changes; y keeps the template's value.
    panel->SetAnchoredPosition({fromX, p.y});
    eng::Ref<eng::RectTransform> target(panel);
    eng::Tween::To<float>(
        panel, [target] { return target->anchoredPosition().x; },
        [target](float x) {
            eng::Vec2 q = target->anchoredPosition();
            q.x = x;
            target->SetAnchoredPosition(q);
        },
        toX, U_Resurrection::kSidePanelTime)
        .SetUpdate(true);
}

}  // namespace

void U_Resurrection::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = PopupChildren::Find(transform(), kName, "root"))
        animPanel = dynamic_cast<eng::RectTransform*>(root);
    bg = GetControl<eng::Image>("BG");
    if (!countdown) PopupChildren::LogMissing(kName, "countdown");
    if (!leftBG) PopupChildren::LogMissing(kName, "leftBG");
    if (!rightBG) PopupChildren::LogMissing(kName, "rightBG");
}

void U_Resurrection::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // The fade runs from the alpha the image has now up to 1, on real time like the side panels.
    if (eng::Image* image = bg.Get()) {
        eng::Ref<eng::Image> ref(image);
        eng::Tween::To<float>(
            image, [ref] { return ref->color().a; },
            [ref](float a) {
                eng::Color c = ref->color();
                c.a = a;
                ref->SetColor(c);
            },
            1.0f, kBgFadeTime)
            .SetUpdate(true);
    }
    totalSeconds = remainingSeconds = kTotalSeconds;
    counting = true;
    // No real second equals -1, so the call below writes "10" even if an earlier offer left the
    // same number behind.
    shownSeconds = -1;
    ShowSeconds(int(totalSeconds));
    // The panels cross over: the left one goes from x -250 to 250, the right one from 250 to -250.
    SlideIn(leftBG.Get(), -kSidePanelX, kSidePanelX);
    SlideIn(rightBG.Get(), kSidePanelX, -kSidePanelX);
}

void U_Resurrection::Update() {
    if (!counting) return;
    remainingSeconds -= eng::Time::DeltaTime();
    if (remainingSeconds <= 0) {
        // The last step can overshoot, for example to -0.01, whose floor is -1, so zero is written
        // explicitly.
        ShowSeconds(0);
        Finish(false);
        return;
    }
    // Rounding down means 9.98 shows 9, and 0.4 shows 0 while the offer can still be taken.
    ShowSeconds(int(std::floor(remainingSeconds)));
}

void U_Resurrection::ShowSeconds(int seconds) {
    // Only a new whole second touches the text, so a frame of counting costs no text work.
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    if (eng::Text* t = countdown.Get()) t->SetText(std::to_string(seconds));
}

void U_Resurrection::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    // Clicks after the offer has ended (the close is deferred to the frame's end) change nothing.
    if (!counting) return;
    if (name == "yesBtn") {
        D_Player* player = PlayerDataStore::Instance().DPlayer.get();
        // A missing player record is treated like an empty purse: the toast appears, the offer
        // stays live and the countdown goes on.
        if (!player || player->gem <= 0) {
            UIManager::Instance().Toast(LanguageManager::Instance().GetText("no gem"));
            return;
        }
        player->CutGem(1);
        ++GameStateData::usedLifeCount;
        // Cleared before OnRevive, so nothing that call sets off can end the offer a second time.
        counting = false;
        if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
            ctrl->OnRevive(true);
        else
            Debugger::LogWarning("U_Resurrection: no run controller, the revive goes nowhere");
        LevelEventReporter::Report("out_pay");
        Close(true);
    } else if (name == "yesAdBtn") {
        M_Sdk* sdk = M_Sdk::TryGetInstance();
        if (!sdk) {
            Debugger::LogWarning("U_Resurrection: no advert service, the countdown decides");
            return;
        }
        eng::Ref<U_Resurrection> self(this);
        sdk->ShowRewardedVideo(
            [self](bool success) {
                // The offer may have been destroyed while the advert played.
                if (U_Resurrection* offer = self.Get()) offer->OnAdResult(success);
            },
            "");
    } else if (name == "noBtn") {
        Finish(false);
    }
}

void U_Resurrection::OnAdResult(bool success) {
    // An advert without success leaves the offer open: another button or the countdown can still
    // decide it.
    if (!success) return;
    // Asking for the advert does not clear the flag, so the offer may end before the answer comes.
    // This check must precede the life count, because Finish would refuse the revive only after
    // the life had been counted.
    if (!counting) {
        Debugger::Log("U_Resurrection: advert answer after the offer ended, ignored");
        return;
    }
    ++GameStateData::usedLifeCount;
    Finish(true);
}

void U_Resurrection::Finish(bool revive) {
    if (!counting) return;
    counting = false;
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
        ctrl->OnRevive(revive);
    else
        Debugger::LogWarning("U_Resurrection: no run controller, the offer's answer goes nowhere");
    Close(true);
}

// The fade and the slides were started with these components as their targets, so they are killed
// by the same pointers. Their callbacks use the refs without a check and must not run once the
// components are gone.
void U_Resurrection::KillTweens() {
    BaseUI::KillTweens();
    if (eng::Image* image = bg.Get()) eng::Tween::Kill(image);
    if (eng::RectTransform* p = leftBG.Get()) eng::Tween::Kill(p);
    if (eng::RectTransform* p = rightBG.Get()) eng::Tween::Kill(p);
}
