#pragma once
// JSON text of records (anything nlohmann::json can be built from), with calendar dates written in
// a fixed format: "yyyy-MM-dd HH:mm:ss" unless a call asks for another.

#include "engine/time/WallClock.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class JsonUtil {
public:
    static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

    template <class R>
    static std::string ToJson(const R& record) {
        return ToJsonWithDateFormat(record, kDateFormat);
    }
    template <class R>
    static std::string ToJsonWithDateFormat(const R& record, std::string_view format) {
        DateFormatScope scope(format);
        nlohmann::json j = record;
        return j.dump();
    }

    // Date patterns: yyyy yy MM M dd d HH H hh h mm m ss s tt, text in single quotes, "\" escapes.
    static std::string FormatDate(const eng::CivilDate& date, std::string_view format);
    // Reads "yyyy-MM-dd HH:mm:ss" (or with "T" between date and time, seconds optional); false
    // when the text is not such a date.
    static bool TryParseDate(std::string_view text, eng::CivilDate& date);
    // The format dates are written in right now.
    static std::string_view CurrentDateFormat() { return currentFormat; }

private:
    struct DateFormatScope {
        std::string_view saved;
        explicit DateFormatScope(std::string_view f) : saved(currentFormat) { currentFormat = f; }
        ~DateFormatScope() { currentFormat = saved; }
        DateFormatScope(const DateFormatScope&) = delete;
        DateFormatScope& operator=(const DateFormatScope&) = delete;
    };
    static inline std::string_view currentFormat = kDateFormat;
};

// Dates inside records travel as text in JsonUtil's current format.
template <>
struct nlohmann::adl_serializer<eng::CivilDate> {
    static void to_json(nlohmann::json& j, const eng::CivilDate& date) {
        j = JsonUtil::FormatDate(date, JsonUtil::CurrentDateFormat());
    }
    static void from_json(const nlohmann::json& j, eng::CivilDate& date);
};
