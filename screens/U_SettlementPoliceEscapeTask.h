#pragma once
// The popup of a time-trial run whose escape task is done: it pays the police coins collected so
// far, holds the run while it shows, and resumes the run when closed.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace eng {
class Text;
}

class U_SettlementPoliceEscapeTask : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SettlementPoliceEscapeTask";

    eng::Ref<eng::Text> coinBarText;
    eng::Ref<eng::Text> finesText;
    // Run when the popup closes; the first open argument (a std::function<void()>).
    std::function<void()> taskDoneAction;

    void Awake() override;
    void Open(const UIArgs& args) override;

    void CloseTask();

protected:
    void OnButtonClick(const std::string& name) override;

private:
    bool closingTask = false;
};
