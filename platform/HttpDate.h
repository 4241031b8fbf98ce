#pragma once
// Reads an HTTP date in any of the three forms a server may send, without the C locale:
// "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994".

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorlix {

class HttpDate {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC; nullopt when the text is none of the forms.
    static std::optional<int64_t> ParseUnixSeconds(std::string_view text);
};

}  // namespace Vorlix
