#include "screens/U_SettlementPoliceEscapeTask.h"

void U_SettlementPoliceEscapeTask::Awake() { BaseUI::Awake(); }
void U_SettlementPoliceEscapeTask::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_SettlementPoliceEscapeTask::CloseTask() {}
void U_SettlementPoliceEscapeTask::OnButtonClick(const std::string&) {}
