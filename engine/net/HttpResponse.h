#pragma once
// What came back for one request. A transport failure (no connection, time-out, TLS) has
// transportOk false and the transport's error text; an HTTP error status is still a transport
// success, and the caller decides what a status means.

#include "engine/net/HttpHeaders.h"

#include <string>

namespace eng {

struct HttpResponse {
    bool transportOk = false;
    std::string error;       // the transport's error text when transportOk is false
    long status = 0;         // HTTP status, 0 when none arrived
    std::string statusLine;  // "HTTP/1.1 404 Not Found" as received, without the line break
    HttpHeaders headers;     // of the final response
    std::string body;        // bytes as received (content encodings already undone)

    bool IsHttpError() const { return transportOk && status >= 400; }
    // The status line, or "HTTP <status>" when the server sent none.
    std::string StatusText() const;
};

}  // namespace eng
