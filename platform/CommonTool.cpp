/*
 * Decides the overseas question from the configured channel and, for two Android channels, from
 * the name the SDK reports; the answer is worked out and logged on every call, not stored.
 */
#include "platform/CommonTool.h"

#include "platform/AppConfig.h"
#include "platform/VorlixSdk.h"

#include <fmt/format.h>

namespace Vorlix {

bool CommonTool::IsSeaApp() {
    bool sea = false;
    switch (AppConfig::CHANNEL()) {
        case AppChannel::Android:
        case AppChannel::Android2:
            sea = VorlixSdk::Instance().GetChannelName() == ChannelName::HuaWei_Sea;
            break;
        case AppChannel::Overseas:
        case AppChannel::IOSOverseas:
        case AppChannel::GooglePlay:
        case AppChannel::Overseas2:
        case AppChannel::GooglePlay2:
            sea = true;
            break;
        // Any channel not listed above counts as not overseas.
        default:
            break;
    }
    VorlixSdk::Log(fmt::format("[CommonTool] IsSeaApp flag = {}", sea ? "True" : "False"));
    return sea;
}

}  // namespace Vorlix
