/*
 * Decides where delivered asset packs live, brings pack names into one form and copies a pack's
 * files when their content differs. The paths are worked out on first use and kept in one
 * process-wide record, so a changed channel or data folder shows only after Reset. Packs are
 * copied below RuntimePathRoot, while the asset store searches RuntimePath, the "aa" folder inside
 * it.
 */
#include "android/PlayAssetDeliveryPaths.h"

#include "platform/AppConfig.h"
#include "platform/VorlixSdk.h"

#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Md5.h"
#include "engine/system/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Vorlix {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "PAD";

// Optional values mark what has not been read yet. An empty string could not, because it is a
// valid kept path outside the Google Play channels.
struct Kept {
    std::optional<std::string> root, runtime, build;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

std::string Slashes(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

void Note(const std::string& text) { VorlixSdk::Log(text); }

}  // namespace

const std::string& PlayAssetDeliveryPaths::RuntimePathRoot() {
    Kept& k = TheKept();
    if (!k.root) k.root = Slashes((eng::SystemInfo::DataFolder() / "pad_assets").string());
    return *k.root;
}

const std::string& PlayAssetDeliveryPaths::RuntimePath() {
    Kept& k = TheKept();
    if (!k.runtime) {
        const AppChannel channel = AppConfig::CHANNEL();
        const bool googlePlay = channel == AppChannel::GooglePlay || channel == AppChannel::GooglePlay2;
        k.runtime = googlePlay ? RuntimePathRoot() + "/aa" : std::string();
    }
    return *k.runtime;
}

const std::string& PlayAssetDeliveryPaths::BuildPath() {
    Kept& k = TheKept();
    if (!k.build) k.build = std::string();
    return *k.build;
}

// The accessors return references into the kept record, so a reference taken before this call must
// not be used after it.
void PlayAssetDeliveryPaths::Reset() { TheKept() = {}; }

// "Pad_PAD_Level 1" is first flattened to "pad_pad_level1", then loses both prefixes and comes
// back as "pad_level1".
std::string PlayAssetDeliveryPaths::NormalizePackName(const std::string& packName) {
    if (packName.empty()) return {};
    std::string name;
    for (unsigned char c : packName)
        if (!std::isspace(c)) name += char(std::tolower(c));
    while (name.rfind("pad_", 0) == 0) name.erase(0, 4);
    return "pad_" + name;
}

std::optional<std::string> PlayAssetDeliveryPaths::PackNameOf(const std::string& data) {
    // "{status=4, packName=pad_a}" is flattened to "status=4,packName=pad_a", and the second part
    // answers "pad_a".
    std::string flat;
    for (unsigned char c : data)
        if (c != '{' && c != '}' && !std::isspace(c)) flat += char(c);
    size_t start = 0;
    while (start <= flat.size()) {
        // The last part has no comma after it: find gives npos, min turns that into the text's
        // end, and start then passes the end and stops the loop.
        const size_t end = std::min(flat.find(',', start), flat.size());
        const std::string part = flat.substr(start, end - start);
        if (part.rfind("packName=", 0) == 0) return part.substr(9);
        start = end + 1;
    }
    return std::nullopt;
}

bool PlayAssetDeliveryPaths::IsFileMatch(const fs::path& path1, const fs::path& path2) {
    if (!eng::Files::Exists(path2)) return false;
    auto a = eng::Md5::OfFile(path1);
    auto b = eng::Md5::OfFile(path2);
    // A file that cannot be read has no digest and counts as different, so the caller tries the
    // copy.
    return a && b && *a == *b;
}

PlayAssetDeliveryPaths::CopyOutcome PlayAssetDeliveryPaths::CopyFolderIfNoExistsOrMD5NoMatch(const fs::path& from, const fs::path& to) {
    Note("[PAD][CopyFolderIfNoExistsOrMD5NoMatch]" + Slashes(from.string()) + " " + Slashes(to.string()));
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return CopyOutcome::MissingSource;
    const fs::path assets = from / "assets";
    const fs::path root = to.lexically_normal();
    // One bad file does not stop the walk. Failed stays set even when later files succeed.
    CopyOutcome outcome = CopyOutcome::Copied;
    fs::recursive_directory_iterator it(from, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        // Links could point anywhere on the device: a pack's own files only.
        if (entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
        const fs::path file = entry.path();
        // The path is taken relative to "assets", so assets/aa/x gives aa/x, while a file beside
        // that folder starts with ".." and is passed over.
        const fs::path relative = file.lexically_relative(assets);
        if (relative.empty() || *relative.begin() == "..") continue;  // outside the pack's assets folder
        const fs::path target = (root / relative).lexically_normal();
        const fs::path inside = target.lexically_relative(root);
        if (inside.empty() || *inside.begin() == "..") {
            eng::Log::Error(kTag, "refused to copy {} outside {}", Slashes(file.string()), Slashes(root.string()));
            outcome = CopyOutcome::Failed;
            continue;
        }
        const std::string fileText = Slashes(file.string()), targetText = Slashes(target.string());
        if (IsFileMatch(file, target)) {
            Note("[PAD][文件一致，跳过复制]from：" + fileText + " to:" + targetText);
            continue;
        }
        Note("[PAD][复制文件]从 " + fileText + " 到 " + targetText);
        if (!eng::Files::CreateFolders(target.parent_path()) || !eng::Files::Copy(file, target)) {
            eng::Log::Error(kTag, "cannot copy {} to {}", fileText, targetText);
            outcome = CopyOutcome::Failed;
        }
    }
    if (ec) {
        eng::Log::Error(kTag, "cannot list {}: {}", Slashes(from.string()), ec.message());
        outcome = CopyOutcome::Failed;
    }
    return outcome;
}

void PlayAssetDeliveryPaths::AddSearchRoot(eng::AssetStore& store) {
    if (!RuntimePath().empty()) store.AddRoot(RuntimePath());
}

}  // namespace Vorlix
