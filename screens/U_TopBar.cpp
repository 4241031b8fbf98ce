#include "screens/U_TopBar.h"

void U_TopBar::Awake() { BaseUI::Awake(); }
void U_TopBar::OnEnable() { BaseUI::OnEnable(); }
void U_TopBar::OnDisable() {}
void U_TopBar::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_TopBar::OnAssetChanged(float value, bool flag, int kind) {
    (void)value;
    (void)flag;
    (void)kind;
}
void U_TopBar::RefreshLevel() {}
void U_TopBar::RefreshRedDot() {}
void U_TopBar::SetView(TopBarView view) { currentView = view; }
void U_TopBar::SlideBars(int state) { slideState = state; }
void U_TopBar::ShowBackInstant() { slideState = 1; }
std::string U_TopBar::FormatCurrency(int64_t amount) { return std::to_string(amount); }
void U_TopBar::OnButtonClick(const std::string& name) { (void)name; }
void U_TopBar::KillTweens() { BaseUI::KillTweens(); }
void U_TopBar::Back() {}
void U_TopBar::Slide(eng::RectTransform* out, eng::RectTransform* in) {
    (void)out;
    (void)in;
}
void U_TopBar::OnGameCtrl() {}
