#pragma once
// Reads the members of one JSON object (a table row or a configuration asset) into typed fields.
// A member that is absent keeps the field's default quietly; a member of the wrong type keeps the
// default and logs one line naming the file, the place in it and the key. Never throws.
//
//   TableReader r(row, "config/ExcelData/BuffExcelData", "row 3");
//   r.Read("weight", item.weight);

#include "engine/math/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableReader {
public:
    TableReader(const nlohmann::json& object, std::string_view source, std::string where = {});

    const nlohmann::json& Object() const { return object; }
    std::string_view Source() const { return source; }
    const std::string& Where() const { return where; }
    bool Has(const char* key) const;

    // Integers take whole numbers only (2.0 reads as 2); floats any finite number; booleans
    // true/false or 0/1; text only text.
    void Read(const char* key, bool& v);
    void Read(const char* key, int& v);
    void Read(const char* key, float& v);
    void Read(const char* key, std::string& v);
    // [x, y] / [x, y, z]; also {"x": .., "y": .., "z": ..}.
    void Read(const char* key, eng::Vec2& v);
    void Read(const char* key, eng::Vec3& v);
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    void Read(const char* key, eng::Color& v);
    // A list reads whole or not at all: one bad entry keeps the default list.
    void Read(const char* key, std::vector<int>& v);
    void Read(const char* key, std::vector<float>& v);
    void Read(const char* key, std::vector<std::string>& v);

    // An enumeration by its value or by its name in names (the value being first + the name's
    // index).
    template <class E, size_t N>
    void ReadEnum(const char* key, E& v, const std::array<std::string_view, N>& names, int first = 0) {
        int value = 0;
        if (ReadEnumValue(key, names.data(), N, first, value)) v = static_cast<E>(value);
    }

    // A list of records, each read by its own void Read(TableReader&). Entries that are not
    // objects are skipped with a log line.
    template <class T>
    void ReadList(const char* key, std::vector<T>& out) {
        const nlohmann::json* list = Member(key);
        if (!list) return;
        if (!list->is_array()) {
            Complain(key, "a list");
            return;
        }
        out.clear();
        out.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& entry = (*list)[i];
            std::string at = Place(key, i);
            if (!entry.is_object()) {
                Complain(at, "an object; skipped");
                continue;
            }
            TableReader inner(entry, source, std::move(at));
            T record;
            record.Read(inner);
            errors += inner.errors;
            out.push_back(std::move(record));
        }
    }

    // Lines logged by this reader (and the readers of its lists).
    int Errors() const { return errors; }
    void Complain(std::string_view key, std::string_view expected);
    std::string Place(std::string_view key, size_t index) const;

    // Whole numbers of doubles, for callers that read members by hand.
    static bool ToInt(const nlohmann::json& j, int& out);
    static bool ToFloat(const nlohmann::json& j, float& out);

private:
    const nlohmann::json* Member(const char* key) const;
    bool ReadEnumValue(const char* key, const std::string_view* names, size_t count, int first, int& value);

    const nlohmann::json& object;
    std::string_view source;
    std::string where;
    int errors = 0;
};
