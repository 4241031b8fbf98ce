#include "screens/U_SettlementPolice.h"

void U_SettlementPolice::Awake() { BaseUI::Awake(); }
void U_SettlementPolice::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_SettlementPolice::ContinueTimeTrial() {}
void U_SettlementPolice::GoHome() {}
void U_SettlementPolice::ShowFinesGuide() {}
