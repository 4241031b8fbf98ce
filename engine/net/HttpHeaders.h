#pragma once
// Header lines in the order they came, looked up without regard to case (HTTP/2 servers send
// every name in lower case).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    void Clear() { entries.clear(); }
    // The first value of that name.
    std::optional<std::string> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    const std::vector<Entry>& Entries() const { return entries; }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    static bool NameEquals(std::string_view a, std::string_view b);
    // A name is an HTTP token; a value holds no line breaks or NUL (either would let one header
    // smuggle in more).
    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);

private:
    std::vector<Entry> entries;
};

}  // namespace eng
