/*
 * On waking, adds the override component to its own object by type name, in the three WeChat
 * mini-game channels only, and logs whether the registry managed to add it.
 */
#include "platform/WXTouchInputAdapter.h"

#include "platform/AppConfig.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Vorlix {

void WXTouchInputAdapter::Awake() {
    AppChannel channel = AppConfig::CHANNEL();
    if (channel != AppChannel::WXMiniGame && channel != AppChannel::WXMiniGame2 && channel != AppChannel::WXMiniGame3) return;
    if (eng::Engine::Current().Registry().Add(gameObject(), kOverrideType))
        eng::Log::Info("Vorlix", "#vorlix sdk 创建：WXTouchInputOverride 成功");
    else
        eng::Log::Info("Vorlix", "#vorlix sdk 创建：WXTouchInputOverride 失败");
}

}  // namespace Vorlix
