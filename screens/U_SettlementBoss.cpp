#include "screens/U_SettlementBoss.h"

void U_SettlementBoss::Awake() { BaseUI::Awake(); }
void U_SettlementBoss::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_SettlementBoss::Close(bool destroy) { BaseUI::Close(destroy); }
void U_SettlementBoss::OnLeftButton() {}
void U_SettlementBoss::OnRightButton() {}
void U_SettlementBoss::KillTweens() { BaseUI::KillTweens(); }
void U_SettlementBoss::PlayStamp(eng::Image&) {}
void U_SettlementBoss::HideRoots() {}
