/*
 * Resolves the channel: a run-time override wins over the settings asset's value.
 */
#include "platform/AppConfig.h"

namespace Vorlix {

AppChannel AppConfig::CHANNEL() { return channelOverride ? *channelOverride : A().CHANNEL; }

void AppConfig::SetChannelOverride(std::optional<AppChannel> channel) { channelOverride = channel; }

}  // namespace Vorlix
