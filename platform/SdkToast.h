#pragma once

#include <string>

namespace Vorlix {

class SdkToast {
public:
    // Shows text through the facade's toast and answers its number.
    static int Toast(const std::string& text, bool blocksRaycasts, float duration);
};

}  // namespace Vorlix
