/*
 * Stores header lines in order and compares names by folding ASCII letters only, whatever the
 * locale; lookups go through NameEquals, while the two validators judge text before it is sent.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

void HttpHeaders::Add(std::string name, std::string value) { entries.emplace_back(std::move(name), std::move(value)); }

// Scans from the front, so with two "Set-Cookie" lines the first one's value is returned, as a
// copy.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [n, v] : entries)
        if (NameEquals(n, name)) return v;
    return std::nullopt;
}

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool HttpHeaders::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    static constexpr const char* kTokenPunctuation = "!#$%&'*+-.^_`|~";
    // NUL is excluded by hand because strchr would match the string's own terminator.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               (c != '\0' && std::strchr(kTokenPunctuation, c) != nullptr);
    });
}

bool HttpHeaders::IsValidValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace eng
