#include "screens/U_Main.h"

void U_Main::OnEnable() { BaseUI::OnEnable(); }
void U_Main::OnDisable() {}
void U_Main::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_Main::EnqueueStartupPopups() {}
void U_Main::ShowNextPopup() {}
void U_Main::OnButtonClick(const std::string& name) { (void)name; }
void U_Main::OpenModeSelection() {}
void U_Main::StartQuickChallenge() {}
void U_Main::OnPayBuy(bool ok) { (void)ok; }
void U_Main::OnPop4Closed() {}
