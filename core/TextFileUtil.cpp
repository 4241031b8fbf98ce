/*
 * Joins the folder and the name into one path and leaves the file work and its result to
 * eng::Files.
 */
#include "core/TextFileUtil.h"

#include "engine/system/Files.h"

bool TextFileUtil::WriteText(const std::filesystem::path& folder, std::string_view name, std::string_view text) {
    return eng::Files::WriteText(folder / name, text);
}

bool TextFileUtil::Exists(const std::filesystem::path& folder, std::string_view name) {
    return eng::Files::Exists(folder / name);
}
