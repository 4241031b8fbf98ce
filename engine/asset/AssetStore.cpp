/*
 * Shares loaded assets by address and type, counts their users and runs the loads after the
 * request rather than during it. A request passes through Acquire, which finds or makes the entry,
 * and Queue, which puts its key in line. Pump or CompleteNow later hands the key to Run, which
 * resolves the file, calls the loader and completes the operation. Release gives references back,
 * and an entry with none left goes once its load has run.
 */
#include "engine/asset/AssetStore.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

namespace fs = std::filesystem;

AssetStore::AssetStore(fs::path r) : root(std::move(r)) {}

AssetStore::~AssetStore() = default;

// Takes a reference whether the entry was found or just made, so two requests for one address need
// two releases.
AssetStore::Entry& AssetStore::Acquire(std::string_view address, std::type_index type) {
    Key key{std::string(address), type};
    auto it = entries.find(key);
    if (it == entries.end()) {
        auto e = std::make_unique<Entry>();
        e->address = key.first;
        e->type = type;
        it = entries.emplace(key, std::move(e)).first;
    }
    ++it->second->refs;
    return *it->second;
}

// The flag is never cleared, so an entry is queued at most once in its life. Loading again after a
// failure works because Run erased the old entry and Acquire makes a new one.
void AssetStore::Queue(Entry& e) {
    if (e.queued) return;
    e.queued = true;
    queue.push_back({e.address, e.type});
}

fs::path AssetStore::Resolve(std::string_view address, std::type_index type) const {
    auto lit = loaders.find(type);
    if (lit == loaders.end() || address.empty()) return {};
    // An address never leaves the asset folder.
    fs::path rel(address);
    if (rel.is_absolute() || std::any_of(rel.begin(), rel.end(), [](const fs::path& p) { return p == ".."; })) return {};
    auto tryRoot = [&](const fs::path& base) -> fs::path {
        for (auto& ext : lit->second.extensions) {
            fs::path p = base / rel;
            // Appended as plain text, so a registered extension must carry its dot:
            // "view2d/U_Main" with ".json" becomes view2d/U_Main.json under the base.
            p += ext;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p;
        }
        return {};
    };
    if (fs::path p = tryRoot(root); !p.empty()) return p;
    for (auto& extra : extraRoots)
        if (fs::path p = tryRoot(extra); !p.empty()) return p;
    return {};
}

std::vector<std::string> AssetStore::List(std::string_view folder, std::type_index type) const {
    std::vector<std::string> out;
    auto lit = loaders.find(type);
    if (lit == loaders.end()) return out;
    std::vector<fs::path> bases{root};
    bases.insert(bases.end(), extraRoots.begin(), extraRoots.end());
    for (auto& base : bases) {
        std::error_code ec;
        fs::path dir = base / fs::path(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (auto& f : fs::recursive_directory_iterator(dir, ec)) {
            if (!f.is_regular_file()) continue;
            auto ext = f.path().extension().string();
            auto& exts = lit->second.extensions;
            if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
            fs::path rel = fs::relative(f.path(), base, ec);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    // The same address can turn up in several roots or under several extensions; it is listed
    // once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void AssetStore::Run(const Key& key) {
    auto it = entries.find(key);
    if (it == entries.end() || it->second->done) return;
    Entry& e = *it->second;
    // Set before the loader and the callbacks run, so a second Run for this key returns at once,
    // as when LoadNow finishes a key that still waits in Pump's batch.
    e.done = true;
    std::string error;
    std::any value;
    auto lit = loaders.find(key.second);
    if (lit == loaders.end()) {
        error = "no loader for this asset type";
    } else {
        fs::path file = Resolve(key.first, key.second);
        if (file.empty())
            error = "no such asset";
        else
            value = lit->second.load(file, error);
    }
    if (!error.empty()) Log::Error("Asset", "'{}': {}", key.first, error);
    // The entry may be released from inside the callbacks; keep what we call alive.
    auto complete = e.complete;
    bool failed = !error.empty();
    if (failed) {
        // A failed entry goes, so a later request starts a fresh load.
        entries.erase(it);
        complete(std::any(), error);
        return;
    }
    complete(std::move(value), std::string());
    // Looked up afresh because a callback may have released and erased the entry. One whose last
    // reference went before the load ran is freed here.
    auto again = entries.find(key);
    if (again != entries.end() && again->second->refs <= 0) entries.erase(again);
}

void AssetStore::CompleteNow(std::string_view address, std::type_index type) {
    Key key{std::string(address), type};
    Run(key);
    std::erase(queue, key);
}

void AssetStore::Pump() {
    if (queue.empty()) return;
    // Loads requested by callbacks during this pass land in the emptied queue and wait for the
    // next Pump.
    auto batch = std::move(queue);
    queue.clear();
    for (auto& key : batch) Run(key);
}

void AssetStore::Release(std::string_view address, std::type_index type) {
    auto it = entries.find(Key{std::string(address), type});
    if (it == entries.end()) return;
    Entry& e = *it->second;
    if (--e.refs > 0) return;
    // Still loading: the entry stays until the load completes, then goes.
    if (!e.done) return;
    entries.erase(it);
}

int AssetStore::RefCount(std::string_view address, std::type_index type) const {
    auto it = entries.find(Key{std::string(address), type});
    return it == entries.end() ? 0 : it->second->refs;
}

}  // namespace eng
