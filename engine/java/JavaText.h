#pragma once
// UTF-8 <-> UTF-16 for strings crossing to Java. Java's modified UTF-8 is never used: texts cross
// as UTF-16, so characters outside the BMP and embedded NULs survive. Invalid input becomes U+FFFD.

#include <string>
#include <string_view>

namespace eng {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace eng
