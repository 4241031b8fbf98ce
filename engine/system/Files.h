#pragma once
// Whole-file reads and writes. Failures answer false / nullopt and log what went wrong.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // nullopt for a missing file (quietly) or one that cannot be read (logged).
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // Writes a temporary file beside the target and renames it over, so a crash leaves the old file
    // or the new one, never half of one. The folder must exist.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    // Regular files in `folder`, sorted by path; `extension` like ".json" filters (empty: all).
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                        std::string_view extension = {},
                                                        bool recursive = false);
    static bool CreateFolders(const std::filesystem::path& folder);
    // Overwrites `to`.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace eng
