#pragma once
// The outcome of a Java call: the value, or the error text (a Java exception, a missing class,
// method or field). Java's null text is std::nullopt.

#include <optional>
#include <string>
#include <utility>

namespace eng {

using JavaText = std::optional<std::string>;

template <class T>
struct JavaResult {
    T value{};
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static JavaResult Fail(std::string why) {
        JavaResult r;
        r.error = std::move(why);
        return r;
    }
};

template <>
struct JavaResult<void> {
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static JavaResult Fail(std::string why) {
        JavaResult r;
        r.error = std::move(why);
        return r;
    }
};

}  // namespace eng
