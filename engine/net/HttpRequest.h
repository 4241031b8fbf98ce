#pragma once
// One HTTP request as the client sends it.

#include "engine/net/HttpHeaders.h"

#include <string>

namespace eng {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;        // absolute http:// or https:// address
    HttpHeaders headers;    // sent in this order
    std::string body;       // POST body, sent byte for byte
    double timeoutSeconds = 0;  // 0 or less: no limit of our own
};

}  // namespace eng
