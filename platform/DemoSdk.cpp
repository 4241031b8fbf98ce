/*
 * Initialisation and both sign-ins run their success callback before returning, so callers must be
 * ready for re-entry. The fail callbacks are unnamed because no path here calls them.
 */
#include "platform/DemoSdk.h"

#include "platform/VorlixSdk.h"

namespace Vorlix {

void DemoSdk::InitSdk(Action success, Action) {
    Log("InitSdk 直接成功");
    if (success) success();
}

void DemoSdk::LoginGoogle(Action2<const std::string&, const std::string&> success, Action) {
    Log("Login 直接成功");
    if (success) success("12345353w4", "sufjbsjf");
}

void DemoSdk::Login(Action success, Action) {
    Log("Login 直接成功");
    if (success) success();
}

void DemoSdk::Log(const std::string& content) { VorlixSdk::Log("[DEMO_SDK] " + content); }

}  // namespace Vorlix
