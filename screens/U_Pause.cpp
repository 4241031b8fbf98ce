#include "screens/U_Pause.h"

void U_Pause::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_Pause::RefreshView() {}
void U_Pause::ShowInterstitialDelayed() {}
void U_Pause::CollectControls() { BaseUI::CollectControls(); }
void U_Pause::OnButtonClick(const std::string& name) { (void)name; }
