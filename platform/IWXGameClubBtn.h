#pragma once
// A mini-game platform's club button.

namespace Vorlix {

class IWXGameClubBtn {
public:
    virtual ~IWXGameClubBtn() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Vorlix
