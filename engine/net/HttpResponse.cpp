/*
 * Gives a printable status, such as "HTTP 404" when no status line was stored.
 */
#include "engine/net/HttpResponse.h"

#include <fmt/format.h>

namespace eng {

std::string HttpResponse::StatusText() const {
    if (!statusLine.empty()) return statusLine;
    return fmt::format("HTTP {}", status);
}

}  // namespace eng
