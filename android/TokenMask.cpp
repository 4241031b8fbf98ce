#include "android/TokenMask.h"

#include <regex>

namespace Vorlix {

std::string MaskTokens(std::string_view text) {
    static const std::regex plain(R"re(("(?:token|offerToken)"\s*:\s*)"(?:[^"\\]|\\.)*")re", std::regex::optimize);
    // The same keys inside JSON that is itself a text value (\"token\":\"...\").
    static const std::regex nested(R"re((\\"(?:token|offerToken)\\"\s*:\s*)\\"[^"\\]*\\")re", std::regex::optimize);
    std::string masked = std::regex_replace(std::string(text), plain, "$1\"***\"");
    return std::regex_replace(masked, nested, "$1\\\"***\\\"");
}

std::string MaskToken(std::string_view token) { return token.empty() ? std::string() : std::string("***"); }

}  // namespace Vorlix
