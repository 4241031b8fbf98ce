/*
 * Converts members of a JSON object to typed values, checking kind and range before the caller's
 * field is touched. Each Read overload finds its key through Member, converts the value, and
 * reports a failure through Complain, which also counts it. Vectors, colours and lists are
 * gathered in locals and assigned once complete, so a failure halfway leaves the field as it was.
 * The reader borrows both the object and the source name, so they must outlive it.
 */
#include "data/TableReader.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kTag = "TableReader";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#FF8000" gives 1, 128/255 (about 0.5) and 0, with alpha left at 1; nine characters add an alpha
// pair. out is written only after all the digits have passed.
bool ParseHexColor(std::string_view text, eng::Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    // i sits just before each digit pair (0, 2, 4 and, for nine characters, 6), so i / 2 is the
    // channel.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// An array may hold minCount to N numbers; an object needs the first minCount axes and anything
// further in it is ignored. A failure can leave out partly overwritten, so callers pass a local
// array, whose preset values also stand for entries not given, such as a colour's alpha.
template <size_t N>
bool ReadFloats(const nlohmann::json& j, float (&out)[N], size_t minCount) {
    static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > N) return false;
        for (size_t i = 0; i < j.size(); ++i)
            if (!TableReader::ToFloat(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < minCount; ++i) {
            auto it = j.find(kAxes[i]);
            if (it == j.end() || !TableReader::ToFloat(*it, out[i])) return false;
        }
        return true;
    }
    return false;
}

}  // namespace

TableReader::TableReader(const nlohmann::json& obj, std::string_view src, std::string at)
    : object(obj), source(src), where(std::move(at)) {}

// Null for an absent key and also when the value is not an object at all, so a Read then keeps its
// default without a log line.
const nlohmann::json* TableReader::Member(const char* key) const {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool TableReader::Has(const char* key) const { return Member(key) != nullptr; }

// With where "row 3", key "items" and index 2 this gives "row 3.items[2]"; an empty where drops
// the leading dot.
std::string TableReader::Place(std::string_view key, size_t index) const {
    std::string at = where;
    if (!at.empty()) at += '.';
    at += key;
    at += '[';
    at += std::to_string(index);
    at += ']';
    return at;
}

void TableReader::Complain(std::string_view key, std::string_view expected) {
    ++errors;
    if (where.empty())
        eng::Log::Error(kTag, "{}: \"{}\" should be {}; default kept", source, key, expected);
    else
        eng::Log::Error(kTag, "{}: {} \"{}\" should be {}; default kept", source, where, key, expected);
}

// out is written only on success, which lets callers pass the field itself.
bool TableReader::ToInt(const nlohmann::json& j, int& out) {
    if (j.is_number_integer()) {
        // is_number_integer holds for unsigned values too; they are compared as uint64_t because a
        // huge one would turn negative as int64_t. 3000000000 is refused.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<int>::max())) return false;
            out = int(u);
            return true;
        }
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = int(i);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The range test comes before the cast, since converting an out-of-range double to int is
        // undefined. 2.5 fails the floor test.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = int(d);
        return true;
    }
    return false;
}

bool TableReader::ToFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max())) return false;
    out = float(d);
    return true;
}

void TableReader::Read(const char* key, bool& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    // ToInt also takes 1.0, which therefore reads as true; 2 and the text "true" are reported.
    int i = 0;
    if (m->is_boolean())
        v = m->get<bool>();
    else if (ToInt(*m, i) && (i == 0 || i == 1))
        v = i == 1;
    else
        Complain(key, "true or false");
}

void TableReader::Read(const char* key, int& v) {
    const nlohmann::json* m = Member(key);
    if (m && !ToInt(*m, v)) Complain(key, "a whole number");
}

void TableReader::Read(const char* key, float& v) {
    const nlohmann::json* m = Member(key);
    if (m && !ToFloat(*m, v)) Complain(key, "a number");
}

void TableReader::Read(const char* key, std::string& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    if (m->is_string())
        v = m->get_ref<const std::string&>();
    else
        Complain(key, "text");
}

void TableReader::Read(const char* key, eng::Vec2& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    float f[2] = {};
    if (ReadFloats(*m, f, 2))
        v = {f[0], f[1]};
    else
        Complain(key, "[x, y]");
}

void TableReader::Read(const char* key, eng::Vec3& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    float f[3] = {};
    if (ReadFloats(*m, f, 3))
        v = {f[0], f[1], f[2]};
    else
        Complain(key, "[x, y, z]");
}

void TableReader::Read(const char* key, eng::Color& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    if (m->is_string()) {
        if (!ParseHexColor(m->get_ref<const std::string&>(), v)) Complain(key, "a colour \"#RRGGBB\"");
        return;
    }
    float f[4] = {1, 1, 1, 1};
    if (ReadFloats(*m, f, 3))
        v = {f[0], f[1], f[2], f[3]};
    else
        Complain(key, "a colour [r, g, b, a]");
}

void TableReader::Read(const char* key, std::vector<int>& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    std::vector<int> out;
    bool ok = m->is_array();
    if (ok) {
        out.resize(m->size());
        // Stops at the first bad entry. An empty list passes and replaces the default.
        for (size_t i = 0; ok && i < m->size(); ++i) ok = ToInt((*m)[i], out[i]);
    }
    if (ok)
        v = std::move(out);
    else
        Complain(key, "a list of whole numbers");
}

void TableReader::Read(const char* key, std::vector<float>& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    std::vector<float> out;
    bool ok = m->is_array();
    if (ok) {
        out.resize(m->size());
        for (size_t i = 0; ok && i < m->size(); ++i) ok = ToFloat((*m)[i], out[i]);
    }
    if (ok)
        v = std::move(out);
    else
        Complain(key, "a list of numbers");
}

void TableReader::Read(const char* key, std::vector<std::string>& v) {
    const nlohmann::json* m = Member(key);
    if (!m) return;
    std::vector<std::string> out;
    bool ok = m->is_array();
    if (ok) {
        out.reserve(m->size());
        for (size_t i = 0; ok && i < m->size(); ++i) {
            ok = (*m)[i].is_string();
            if (ok) out.push_back((*m)[i].get<std::string>());
        }
    }
    if (ok)
        v = std::move(out);
    else
        Complain(key, "a list of texts");
}

// With first 1 and three names, the numbers 1 to 3 are accepted and the third name gives 3. An
// absent key returns false silently; a bad value is reported with the accepted names.
bool TableReader::ReadEnumValue(const char* key, const std::string_view* names, size_t count, int first, int& value) {
    const nlohmann::json* m = Member(key);
    if (!m) return false;
    int v = 0;
    // Widened to 64 bits so that first + count cannot overflow an int.
    if (ToInt(*m, v) && int64_t(v) >= first && int64_t(v) < int64_t(first) + int64_t(count)) {
        value = v;
        return true;
    }
    if (m->is_string()) {
        const std::string& text = m->get_ref<const std::string&>();
        for (size_t i = 0; i < count; ++i)
            if (names[i] == text) {
                value = first + int(i);
                return true;
            }
    }
    std::string expected = "one of";
    for (size_t i = 0; i < count; ++i) {
        expected += i == 0 ? " " : ", ";
        expected += names[i];
    }
    Complain(key, expected);
    return false;
}
