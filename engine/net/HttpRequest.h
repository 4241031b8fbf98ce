#pragma once
// One HTTP request as the client sends it.

#include "engine/net/HttpHeaders.h"

#include <cstddef>
#include <string>

namespace eng {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // A server may send a body of any size, compressed or not: past this many bytes (after
    // inflating) the request fails.
    static constexpr size_t kMaxBodyBytes = size_t(16) << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;        // absolute http:// or https:// address
    HttpHeaders headers;    // sent in this order
    std::string body;       // POST body, sent byte for byte
    double timeoutSeconds = 0;  // 0 or less: no limit of our own
    size_t maxBodyBytes = kMaxBodyBytes;
    // The answer is complete once its headers are in: the body is not read (the response's stays
    // empty) and the connection is dropped.
    bool headersOnly = false;
};

}  // namespace eng
