#pragma once
// Where delivered asset packs are copied: below the app's data folder, where the asset store
// finds them; plus the pack-name rules and the digest-checked copy.

#include <filesystem>
#include <optional>
#include <string>

namespace eng {
class AssetStore;
}

namespace Vorlix {

class PlayAssetDeliveryPaths {
public:
    // The data folder + "/pad_assets", fixed on first use.
    static const std::string& RuntimePathRoot();
    // RuntimePathRoot + "/aa" on the Google Play channels (11, 28); otherwise the asset system's
    // own run-time path, which this engine does not have (empty). Kept after the first read.
    static const std::string& RuntimePath();
    // The asset system's build path; this engine has none (empty).
    static const std::string& BuildPath();
    // Forgets the kept values (tests change the data folder and channel).
    static void Reset();

    // "pad_" + the lower-case name without blanks, the prefix once; empty stays empty.
    static std::string NormalizePackName(const std::string& packName);
    // The "packName=" part of a completion's brace-wrapped key=value list; nullopt without one.
    static std::optional<std::string> PackNameOf(const std::string& data);

    enum class CopyOutcome { Copied, MissingSource, Failed };
    // Copies every file below from's "assets" folder to the same place below to, skipping files
    // whose digest matches. Files outside "assets", links, and targets leaving to are skipped.
    static CopyOutcome CopyFolderIfNoExistsOrMD5NoMatch(const std::filesystem::path& from, const std::filesystem::path& to);
    // False when path2 is missing; otherwise whether both files' MD5 digests agree.
    static bool IsFileMatch(const std::filesystem::path& path1, const std::filesystem::path& path2);

    // The asset store also searches RuntimePath (after assets/), for builds with asset packs on.
    static void AddSearchRoot(eng::AssetStore& store);
};

}  // namespace Vorlix
