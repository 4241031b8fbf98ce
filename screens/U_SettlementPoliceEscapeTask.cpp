/*
 * Pays out the run's police coins and stops the run in Open, then leaves the rest to CloseTask,
 * reached from closeBtn: it sets the run going or paused, clears the coin total, runs the opener's
 * action and closes. The closingTask flag joins the two, since Open clears it and the first
 * CloseTask sets it.
 */
#include "screens/U_SettlementPoliceEscapeTask.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/Trel_GM.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/SettlementRewardTally.h"

#include <algorithm>
#include <string>

namespace {

void SetText(const eng::Ref<eng::Text>& text, const char* child, const std::string& value) {
    if (eng::Text* t = text.Get())
        t->SetText(value);
    else
        Debugger::LogError(std::string("U_SettlementPoliceEscapeTask: child '") + child +
                           "' missing, that display is skipped");
}

}  // namespace

void U_SettlementPoliceEscapeTask::Awake() {
    BaseUI::Awake();
    if (eng::Transform* r = transform().Find("root"))
        animPanel = dynamic_cast<eng::RectTransform*>(r);
    else
        Debugger::LogError("U_SettlementPoliceEscapeTask: child 'root' missing, the popup does not animate");
}

void U_SettlementPoliceEscapeTask::Open(const UIArgs& args) {
    BaseUI::Open(args);
    closingTask = false;
    taskDoneAction = {};
    // The stored type must be exactly std::function<void()>: a bare lambda does not match and is
    // reported, where any_cast alone would throw.
    if (!args.empty() && args[0].type() == typeid(std::function<void()>))
        taskDoneAction = std::any_cast<std::function<void()>>(args[0]);
    else if (!args.empty())
        Debugger::LogError("U_SettlementPoliceEscapeTask: the first argument is not an action; nothing runs on close");
    SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
    const int coins = run ? std::max(run->police_total_coin, 0) : 0;
    SetText(finesText, "finesText", SettlementRules::CoinText(coins));
    D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    // Paid before the bar is filled, so the bar shows the new balance: 100 coins and 30 collected
    // give 130.
    if (player) player->AddCoin(coins);
    SetText(coinBarText, "coinBarText", SettlementRules::CoinText(player ? player->coin : 0));
    if (run) run->SetRunning(false, false);
}

void U_SettlementPoliceEscapeTask::OnButtonClick(const std::string& name) {
    if (name == "closeBtn") CloseTask();
}

void U_SettlementPoliceEscapeTask::CloseTask() {
    // The run resumes and the coins are paid once, whatever the number of presses.
    if (closingTask) return;
    closingTask = true;
    AudioManager::Instance().PlayEffect("click");
    if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) {
        // Closing with the flag set uses it up and pauses the run; with the flag clear the run
        // resumes.
        if (Trel_GM::Step8_2Frist) {
            Trel_GM::Step8_2Frist = false;
            run->SetPaused(true, true);
        } else {
            run->SetRunning(true, true);
        }
        run->ResetPoliceCoins();
    }
    if (taskDoneAction) {
        // Moved out first, so an action that sets taskDoneAction again does not replace the
        // function being run.
        auto action = std::move(taskDoneAction);
        taskDoneAction = {};
        action();
    }
    Close(true);
}
