#include "screens/U_Settlement.h"

void U_Settlement::Awake() { BaseUI::Awake(); }
void U_Settlement::OnEnable() { BaseUI::OnEnable(); }
void U_Settlement::OnDisable() {}
void U_Settlement::OnDestroy() { BaseUI::OnDestroy(); }
void U_Settlement::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_Settlement::AnimationEvent() {}
void U_Settlement::TryShowInterstitialAd() {}
void U_Settlement::OnPurchaseDone(bool) {}
void U_Settlement::OnPop4Closed() {}
void U_Settlement::GoNext() {}
void U_Settlement::PlayRandomChallenge() {}
void U_Settlement::OnButtonClick(const std::string&) {}
void U_Settlement::KillTweens() { BaseUI::KillTweens(); }
void U_Settlement::ShowResult() {}
void U_Settlement::GoHome() {}
void U_Settlement::LeaveTo(int, bool, bool) {}
void U_Settlement::SetText(const eng::Ref<eng::Text>&, const char*, const std::string&) {}
void U_Settlement::SetShown(const eng::Ref<eng::Transform>&, const char*, bool) {}
