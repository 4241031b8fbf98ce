/*
 * Keeps properties in a plain vector that is searched from the front, and converts values and
 * whole lists to text or JSON. The constructor and the JSON reader both add entries through Set,
 * which is what keeps a key from appearing twice. Writing picks a conversion by the type the
 * variant holds; reading goes the other way and picks the type from the kind of JSON value.
 */
#include "platform/KVItems.h"

#include "engine/text/TextFormat.h"

#include <algorithm>

namespace Vorlix {

namespace {
// Joins several lambdas into one callable so that std::visit can pick by the held type. The using
// line puts their call operators into one overload set; without it the call would be ambiguous.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, the fuzz build).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

std::string KVValueText(const KVValue& value) {
    return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                                 [](int32_t v) { return std::to_string(v); },
                                 [](int64_t v) { return std::to_string(v); },
                                 [](float v) { return eng::TextFormat::ShortestFloat(v); },
                                 [](double v) { return eng::TextFormat::ShortestDouble(v); },
                                 [](bool v) { return std::string(v ? "True" : "False"); },
                                 [](const std::string& v) { return v; }},
                      value);
}

bool KVValueIsNull(const KVValue& value) { return std::holds_alternative<std::monostate>(value); }

// A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
KVItems::KVItems(std::initializer_list<Entry> list) {
    for (const Entry& e : list) Set(e.first, e.second);
}

void KVItems::Set(std::string key, KVValue value) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != entries.end())
        it->second = std::move(value);
    else
        entries.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into the vector, so use it before the next Set, Remove or Clear, which can
// leave it dangling.
const KVValue* KVItems::Find(std::string_view key) const {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries.end() ? nullptr : &it->second;
}

bool KVItems::Remove(std::string_view key) {
    return std::erase_if(entries, [&](const Entry& e) { return e.first == key; }) > 0;
}

// A float goes to its own codec because Json(x) would widen it to double, where 0.1f reads
// 0.10000000149011612.
Json JsonCodec<KVValue>::Write(const KVValue& v) {
    return std::visit(Overloaded{[](std::monostate) { return Json(nullptr); },
                                 [](int32_t x) { return Json(x); },
                                 [](int64_t x) { return Json(x); },
                                 [](float x) { return JsonCodec<float>::Write(x); },
                                 [](double x) { return Json(x); },
                                 [](bool x) { return Json(x); },
                                 [](const std::string& x) { return Json(x); }},
                      v);
}

// Widths are not kept on a round trip: an int32_t comes back as int64_t and a float as double, so
// a list read back may compare unequal to the one written.
bool JsonCodec<KVValue>::Read(const Json& j, KVValue& out, std::string& error, const std::string& path, JsonReadLog*) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer() || j.is_number_unsigned()) {
        int64_t v = 0;
        if (!JsonCodec<int64_t>::Read(j, v, error, path)) return false;
        out = v;
    } else if (j.is_number_float())
        out = j.get<double>();
    else if (j.is_string())
        out = j.get<std::string>();
    else
        return detail::Mismatch(error, path, "a text, number, flag or null");
    return true;
}

Json JsonCodec<KVItems>::Write(const KVItems& items) {
    Json o = Json::object();
    for (const auto& [k, v] : items) o[k] = JsonCodec<KVValue>::Write(v);
    return o;
}

bool JsonCodec<KVItems>::Read(const Json& j, KVItems& out, std::string& error, const std::string& path, JsonReadLog* lenient) {
    if (j.is_null()) {
        out.Clear();
        return true;
    }
    if (!j.is_object()) return detail::Mismatch(error, path, "an object");
    KVItems items;
    for (const auto& [k, v] : j.items()) {
        KVValue value;
        if (!JsonCodec<KVValue>::Read(v, value, error, detail::Join(path, k.c_str()))) {
            // Without a log one bad entry fails the whole list; with one, the entry is noted and
            // the rest still read.
            if (!lenient) return false;
            lenient->Note(error, "the entry is skipped");
            continue;
        }
        items.Set(k, std::move(value));
    }
    // Replacing the target only here leaves it untouched when a strict read fails.
    out = std::move(items);
    return true;
}

}  // namespace Vorlix
