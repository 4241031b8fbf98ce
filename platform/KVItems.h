#pragma once
// Analytics event and user properties: text keys in insertion order, each with a typed value or
// null. Setting a key that is already there replaces its value in place.

#include "platform/VoJsonCodec.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vorlix {

// monostate is null.
using KVValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;

// The value's text form: numbers as they read, flags as "True" / "False", null as "".
std::string KVValueText(const KVValue& value);
bool KVValueIsNull(const KVValue& value);

class KVItems {
public:
    using Entry = std::pair<std::string, KVValue>;

    KVItems() = default;
    KVItems(std::initializer_list<Entry> entries);

    void Set(std::string key, KVValue value);
    const KVValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const KVItems&) const = default;

private:
    std::vector<Entry> entries;
};

template <>
struct detail::NullIsValue<KVValue> : std::true_type {};

template <>
struct JsonCodec<KVValue> {
    static Json Write(const KVValue& v);
    static bool Read(const Json& j, KVValue& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr);
};

template <>
struct JsonCodec<KVItems> {
    static Json Write(const KVItems& items);
    static bool Read(const Json& j, KVItems& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr);
};

}  // namespace Vorlix
