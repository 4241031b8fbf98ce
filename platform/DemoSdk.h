#pragma once
// The default channel, bound when the settings name a channel with no binding: initialisation
// and sign-in pass at once, everything else keeps the neutral answers.

#include "platform/BaseSdk.h"

namespace Vorlix {

class DemoSdk : public BaseSdk {
public:
    void OnCreate() override {}
    void InitSdk(Action success, Action fail) override;
    void LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail) override;
    void Login(Action success, Action fail) override;

    static void Log(const std::string& content);

    using BaseSdk::OnCreate;
};

}  // namespace Vorlix
