#include "screens/U_Setting.h"

void U_Setting::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_Setting::RefreshView() {}
void U_Setting::ShowInterstitialDelayed() {}
void U_Setting::OnValueChangedSlider(float value) { (void)value; }
void U_Setting::CollectControls() { BaseUI::CollectControls(); }
void U_Setting::OnButtonClick(const std::string& name) { (void)name; }
