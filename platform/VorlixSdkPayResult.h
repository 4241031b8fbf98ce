#pragma once
// The game's purchase listener: hands every result (failed ones too) to the game-side
// orchestration, which grants what was bought.

#include "platform/IOnPayResult.h"

#include "engine/reflect/ClassRegistry.h"

#include <functional>

namespace Vorlix {

class VorlixSdkPayResult : public eng::Creatable, public IOnPayResult {
public:
    void OnPayResult(bool success, const std::string& productId, const std::string& orderId, const std::string& failedCode,
                     const std::string& failedMsg) override;

    // The orchestration's purchase handler; it sets itself here when it wakes.
    using Handler = std::function<void(bool success, const std::string& productId)>;
    static void SetHandler(Handler handler);
};

}  // namespace Vorlix
