#pragma once
// Whole-text files in a folder, by name.

#include <filesystem>
#include <string_view>

class TextFileUtil {
public:
    // Creates or replaces folder/name with text; false (logged) when it cannot be written.
    static bool WriteText(const std::filesystem::path& folder, std::string_view name, std::string_view text);
    static bool Exists(const std::filesystem::path& folder, std::string_view name);
};
