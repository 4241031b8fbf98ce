#pragma once
// The one JSON reader of asset files: never throws, bounds the nesting, and names where in the
// file a failure sits. A parse error, a number out of range for a double (1e400) or a value nested
// deeper than kMaxJsonDepth fails with one error text: "file: at 'objects[0].children[2]', key
// 'x': what".

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Deep enough for any template (an object level costs two: the node and its "children" array);
// shallow enough that recursive readers of the result keep to a small stack.
inline constexpr size_t kMaxJsonDepth = 512;

// J is nlohmann::json or nlohmann::ordered_json. out is left untouched on failure.
template <class J>
bool ParseJson(std::string_view text, std::string_view source, J& out, std::string& error);

// "file: at 'path', key 'key': what" (the path or key left out when empty), the shape every
// asset reader's error takes.
std::string JsonWhere(std::string_view source, std::string_view path, std::string_view key, std::string_view what);

extern template bool ParseJson<nlohmann::json>(std::string_view, std::string_view, nlohmann::json&, std::string&);
extern template bool ParseJson<nlohmann::ordered_json>(std::string_view, std::string_view, nlohmann::ordered_json&,
                                                       std::string&);

}  // namespace eng
