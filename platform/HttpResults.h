#pragma once
// What the platform layer's HTTP calls hand to their success callbacks, and the request header
// list they take.

#include "platform/VoJsonCodec.h"

#include "engine/net/HttpHeaders.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vorlix {

// Header names compare without case: servers differ in how they spell them.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
using ResponseHeaders = std::map<std::string, std::string, HeaderNameLess>;

// Request headers, sent in this order.
using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

struct HttpGetSuccessResult {
    std::string Data;        // the body as text
    ResponseHeaders Header;  // repeated headers joined with ", "
    int64_t StatusCode = 0;

    static constexpr auto JsonFields() {
        using T = HttpGetSuccessResult;
        return std::tuple{JsonField("Data", &T::Data), JsonField("Header", &T::Header), JsonField("StatusCode", &T::StatusCode)};
    }
};

struct HttpPostSuccessResult {
    std::string Data;
    ResponseHeaders Header;
    int64_t StateCode = 0;

    static constexpr auto JsonFields() {
        using T = HttpPostSuccessResult;
        return std::tuple{JsonField("Data", &T::Data), JsonField("Header", &T::Header), JsonField("StateCode", &T::StateCode)};
    }
};

ResponseHeaders ToResponseHeaders(const eng::HttpHeaders& headers);

}  // namespace Vorlix
