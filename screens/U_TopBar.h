#pragma once
// The bar above the menu screens: gems, coins, level and experience, the settings button, and
// either the player-level bar (main menu) or the back button that walks back through the menus.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "screens/ITopBarView.h"
#include "screens/TopBarView.h"

#include <cstdint>
#include <string>

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

class U_TopBar : public BaseUI, public ITopBarView {
public:
    static constexpr const char* UIAddress = "U_TopBar";

    TopBarView currentView = TopBarView::MainView;
    eng::Ref<eng::RectTransform> motoLvBar;
    eng::Ref<eng::RectTransform> backMainBtn;
    // The store was entered from mode selection.
    bool backCareerPanel = false;
    eng::Ref<eng::Transform> setBtn, addCoinBtn, addGemBtn;
    eng::Ref<eng::GameObject> redDot;
    int slideState = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open(const UIArgs& args) override;

    // kind 2 coins, 1 gems; the value and flag are not read.
    void OnAssetChanged(float value, bool flag, int kind);
    void RefreshLevel();
    void RefreshRedDot();
    // A view outside the enumeration hides the three buttons, is stored and slides nothing.
    void SetView(TopBarView view) override;
    void SetView(int view) { SetView(static_cast<TopBarView>(view)); }
    void SlideBars(int state);
    // Level bar out and back button in at once.
    void ShowBackInstant();

    // Below 1000 the plain number, else with thousands separators.
    static std::string FormatCurrency(int64_t amount);

protected:
    void OnButtonClick(const std::string& name) override;
    void KillTweens() override;

private:
    void Back();
    void Slide(eng::RectTransform* out, eng::RectTransform* in);
    void OnGameCtrl();

    eng::Ref<eng::Text> gemText, coinText, levelText;
    eng::Ref<eng::Image> expFill;
};
