/*
 * Shows a two-page help with the run stopped, its texts and pictures picked by helpKind. Open
 * reads the kind, draws the first page, records that help as shown and stops the run. The next and
 * previous buttons redraw through ShowPage, which sets text, picture and buttons together so that
 * they stay in step. "okBtn" sets the closed flag, resumes the run and closes the screen.
 */
#include "screens/U_RoadBlock.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/LanguageManager.h"
#include "data/PlayerDataStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/PopupChildren.h"

#include <fmt/format.h>

#include <any>

namespace {

constexpr const char* kName = "U_RoadBlock";

// Text keys of the two pages, roadblock then plane.
constexpr const char* kBlockKeys[2] = {"t2510_2", "t2510_3"};
// Both tables are indexed by page, 0 or 1, so each needs one key per page.
constexpr const char* kPlaneKeys[2] = {"t2510_6", "t2510_7"};

}  // namespace

void U_RoadBlock::Awake() {
    BaseUI::Awake();
    // The popup's own transform is the fallback; a child named "root" replaces it. If that child
    // is not a RectTransform, the cast leaves animPanel null.
    animPanel = dynamic_cast<eng::RectTransform*>(&transform());
    if (eng::Transform* root = transform().Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(root);
    if (!picture) picture = GetControl<eng::Image>("img");
    if (!picture) PopupChildren::LogMissing(kName, "img");
    des = GetControl<eng::Text>("des");
    if (!des) PopupChildren::LogMissing(kName, "des");
    for (const char* button : {"nextBtn", "previousBtn", "okBtn"})
        if (!GetControl<eng::Button>(button)) PopupChildren::LogMissing(kName, button);
    // The buttons of page 1 are set by Open: showing and hiding children here, while the
    // template is still being switched on, would leave them half enabled.
}

void U_RoadBlock::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // Reset first, so a bad or missing argument does not leave the kind of an earlier opening in
    // place.
    helpKind = 0;
    if (!args.empty()) {
        // Only an exact int matches; an enum or a long takes the warning branch and the kind stays
        // 0.
        if (const int* kind = std::any_cast<int>(&args[0]))
            helpKind = *kind;
        else
            Debugger::LogWarning("U_RoadBlock: the help kind is not an int, the roadblock help is shown");
    } else {
        Debugger::LogWarning("U_RoadBlock: opened without a help kind, the roadblock help is shown");
    }
    closed = false;
    ShowPage(0);
    // The help is marked at opening, not at "okBtn", so it counts as shown even if the player
    // never reaches page two.
    if (helpKind != 0)
        PlayerDataStore::Instance().MarkPlaneFirstTipShown();
    else
        PlayerDataStore::Instance().MarkObstacleGuideShown();
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
        ctrl->SetRunning(false, false);
    else
        Debugger::LogWarning("U_RoadBlock: no run controller, nothing to pause");
}

void U_RoadBlock::OnButtonClick(const std::string& name) {
    if (closed) return;
    if (name == "nextBtn") {
        AudioManager::Instance().PlayEffect("click");
        ShowPage(1);
    } else if (name == "previousBtn") {
        AudioManager::Instance().PlayEffect("click");
        ShowPage(0);
    } else if (name == "okBtn") {
        // Once: a second press before the deferred destroy would start a second resume.
        closed = true;
        if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->SetPaused(true, true);
        Close(true);
    }
}

void U_RoadBlock::ShowPage(int index) {
    page = index;
    const bool plane = helpKind != 0;
    // For example, kind 1 on index 1 gives "t2510_7", and kind 0 on index 0 gives "t2510_2".
    if (eng::Text* t = des.Get()) t->SetText(LanguageManager::Instance().GetText((plane ? kPlaneKeys : kBlockKeys)[index]));
    const std::vector<std::string>& pictures = plane ? imgs_2 : imgs_1;
    if (eng::Image* image = picture.Get()) {
        // The picture lists are filled outside this class and may be shorter than two entries; the
        // text and the buttons still change then.
        if (size_t(index) < pictures.size())
            image->SetSprite(std::string_view(pictures[size_t(index)]));
        else
            Debugger::LogError(fmt::format("U_RoadBlock: {} has no picture {}, the picture is left as it is",
                                           plane ? "imgs_2" : "imgs_1", index));
    }
    ShowButtons(index == 1);
}

void U_RoadBlock::ShowButtons(bool lastPage) {
    auto show = [this](const char* name, bool on) {
        // Looked up by name at each call; a button the template lacks is skipped, as Awake has
        // already logged it.
        if (eng::Button* b = GetControl<eng::Button>(name)) b->gameObject().SetActive(on);
    };
    show("previousBtn", lastPage);
    show("okBtn", lastPage);
    show("nextBtn", !lastPage);
}
