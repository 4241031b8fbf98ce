#pragma once
// Purchase and sign-in tokens never reach a log: their JSON values are masked in any text.

#include <string>
#include <string_view>

namespace Vorlix {

// Every "token" and "offerToken" value (a JSON text, even escaped inside another text) becomes "***".
std::string MaskTokens(std::string_view text);
// The masked form of a bare token value.
std::string MaskToken(std::string_view token);

}  // namespace Vorlix
