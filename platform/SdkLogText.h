#pragma once
// Log forms of values that may carry secrets (tokens, request bodies, header values, query
// strings): the debug log shows their shape, never their content.

#include "platform/HttpResults.h"

#include <string>
#include <string_view>

namespace Vorlix {

class SdkLogText {
public:
    // "***", or "" for an empty text.
    static std::string Mask(std::string_view secret);
    // "<12 bytes>".
    static std::string MaskBody(std::string_view body);
    // The address without its query, fragment or user part: "https://host/path?***".
    static std::string MaskUrl(std::string_view url);
    // {"Authorization":"***"}: names kept, values hidden.
    static std::string MaskHeaders(const HeaderPairs& header);
};

}  // namespace Vorlix
