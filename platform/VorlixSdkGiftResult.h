#pragma once
// The game's gift listener; this game has no gifts, so it does nothing.

#include "platform/IOnGiftResult.h"

#include "engine/reflect/ClassRegistry.h"

namespace Vorlix {

class VorlixSdkGiftResult : public eng::Creatable, public IOnGiftResult {
public:
    void OnGiftResult(bool, int, const std::string&) override {}
};

}  // namespace Vorlix
