/*
 * Passes a toast on to the VorlixSdk facade and keeps no state itself.
 */
#include "platform/SdkToast.h"

#include "platform/VorlixSdk.h"

namespace Vorlix {

int SdkToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
    return VorlixSdk::Instance().ShowToast(text, blocksRaycasts, duration);
}

}  // namespace Vorlix
