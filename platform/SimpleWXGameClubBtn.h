#pragma once
// The placeholder club button of channels without clubs: every call does nothing.

#include "platform/IWXGameClubBtn.h"

#include <string>

namespace Vorlix {

class SimpleWXGameClubBtn : public IWXGameClubBtn {
public:
    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    void SetShareStyle(const std::string&, const std::string&, const std::string&) {}
};

}  // namespace Vorlix
