#include "screens/U_GameSelect.h"

void U_GameSelect::Awake() { BaseUI::Awake(); }
void U_GameSelect::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_GameSelect::SetTopBarState(TopBarView view) { (void)view; }
void U_GameSelect::SelectMode(int mode, bool instant) {
    (void)mode;
    (void)instant;
}
int U_GameSelect::UnlockLevel(int mode) {
    (void)mode;
    return 0;
}
void U_GameSelect::OnDestroy() { BaseUI::OnDestroy(); }
void U_GameSelect::FillCareerCard() {}
void U_GameSelect::FillModeCards() {}
void U_GameSelect::CheckNewModes() {}
void U_GameSelect::OrderCards() {}
void U_GameSelect::OnCardClick(int mode) { (void)mode; }
void U_GameSelect::OnStart() {}
void U_GameSelect::OnUpgrade() {}
eng::Button* U_GameSelect::CardButton(int mode) const {
    (void)mode;
    return nullptr;
}
