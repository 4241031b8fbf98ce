/*
 * Orders header names without regard to ASCII case and folds the engine's header list into a map
 * kept in that order.
 */
#include "platform/HttpResults.h"

#include <algorithm>

namespace Vorlix {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

ResponseHeaders ToResponseHeaders(const eng::HttpHeaders& headers) {
    ResponseHeaders out;
    for (const auto& [name, value] : headers.Entries()) {
        auto [it, added] = out.emplace(name, value);
        // The first spelling stays as the key: "Vary: a" followed by "vary: b" is stored as "Vary"
        // with "a, b".
        if (!added) it->second += ", " + value;
    }
    return out;
}

}  // namespace Vorlix
