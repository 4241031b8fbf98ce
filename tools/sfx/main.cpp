// sfx: synthesises every clip the game names into WAV files (a build step; see tools/CMakeLists.txt).
//   sfx --out DIR [--list SoundList.json]
// With --list, the committed sounds list is checked against the clips made here, so the two
// cannot drift apart unnoticed: a mismatch fails the build.

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "tools/sfx/Biquad.h"
#include "tools/sfx/Recipes.h"
#include "tools/sfx/WavFile.h"

namespace {

// As a linear peak this is about 0.891 of full scale.
constexpr double kPeakDbfs = -1.0;

// Turns a recipe's raw render into the final clip: the seam type picks the clean-up, then every
// clip gets the same peak level.
sfx::Signal Finish(const sfx::Recipe& recipe) {
    const int sr = recipe.sampleRate;
    sfx::Signal s = recipe.render(sr);
    switch (recipe.seam) {
        case sfx::Seam::None:
            sfx::HighPass(s, 20, sr);
            // Levelling before the trim makes its 0.0005 threshold relative to a known peak, not
            // to how loud the recipe happened to render.
            sfx::NormalizePeak(s, kPeakDbfs);
            sfx::TrimTail(s, sr, 0.0005f);
            sfx::FadeEdges(s, sr, 0.002, 0.008);
            break;
        case sfx::Seam::Crossfade: {
            // The limit keeps the erase in range if a render is shorter than its warm-up.
            const size_t warm = std::min(s.size(), sfx::SampleCount(recipe.warmSeconds, sr));
            s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(warm));
            const size_t loop = sfx::SampleCount(recipe.loopSeconds, sr);
            // Pads a short render to the loop length but keeps any extra, which the crossfade
            // needs. For rain, 9 s less 0.5 s warm-up leaves 8 s of loop and 0.5 s of fade.
            s.resize(std::max(s.size(), loop), 0.0f);
            sfx::LoopByCrossfade(s, loop, sfx::SampleCount(recipe.fadeSeconds, sr), recipe.noiseSeam);
            sfx::RemoveDc(s);
            break;
        }
        case sfx::Seam::Fold:
            sfx::LoopByFold(s, sfx::SampleCount(recipe.loopSeconds, sr));
            sfx::RemoveDc(s);
            break;
    }
    // Seams, offset removal and edge fades can all move the peak, so the level is set last.
    sfx::NormalizePeak(s, kPeakDbfs);
    return s;
}

// The keys of one sounds-list row that the check reads; a row of the wrong shape stops the check
// with one line naming the file and the key.
struct ListRow {
    std::string name, address, kind;
    std::optional<bool> loop;
};

// Returns nothing at the first key of the wrong type. A missing key is not an error here: its
// field stays unset, and CheckList then reports the mismatch.
std::optional<ListRow> ReadRow(const std::string& path, size_t index, const nlohmann::json& entry) {
    auto fail = [&](const std::string& key, const char* why) {
        fmt::print(stderr, "sfx: {}: [{}]{}: {}\n", path, index, key, why);
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("", "expected an object");
    ListRow row;
    // Pairs each key with the field it fills, so the three text keys share one type check.
    for (auto [key, out] : {std::pair{"name", &row.name}, std::pair{"address", &row.address}, std::pair{"kind", &row.kind}}) {
        auto it = entry.find(key);
        if (it == entry.end()) continue;
        if (!it->is_string()) return fail(std::string(".") + key, "expected text");
        *out = it->get<std::string>();
    }
    if (auto it = entry.find("loop"); it != entry.end()) {
        if (!it->is_boolean()) return fail(".loop", "expected true or false");
        row.loop = it->get<bool>();
    }
    return row;
}

// Compares the sounds list with the recipes; prints every difference.
bool CheckList(const std::string& path, const std::vector<sfx::Recipe>& recipes) {
    std::ifstream file(path);
    if (!file) {
        fmt::print(stderr, "sfx: cannot read the sounds list {}\n", path);
        return false;
    }
    // With exceptions turned off, malformed JSON yields a discarded value, which the array test
    // below also rejects.
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_array()) {
        fmt::print(stderr, "sfx: {} is not a JSON array\n", path);
        return false;
    }
    std::map<std::string, const sfx::Recipe*> byName;
    // Holds pointers into the recipes vector, which must not change while the map is in use. If
    // two recipes share a name, the later one wins.
    for (const sfx::Recipe& r : recipes) byName[r.name] = &r;
    bool ok = true;
    std::set<std::string> listed;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::optional<ListRow> row = ReadRow(path, i, list[i]);
        if (!row) return false;
        const std::string& name = row->name;
        listed.insert(name);
        auto it = byName.find(name);
        if (it == byName.end()) {
            fmt::print(stderr, "sfx: {} lists \"{}\", which no recipe makes\n", path, name);
            ok = false;
            continue;
        }
        const sfx::Recipe& r = *it->second;
        const bool loop = r.seam != sfx::Seam::None;
        // An unset loop differs from both true and false, so leaving the key out counts as a
        // mismatch. For "rain" the row must hold "sounds/rain", true and "music".
        if (row->address != "sounds/" + name || row->loop != loop || row->kind != (r.music ? "music" : "effect")) {
            fmt::print(stderr, "sfx: {}: entry \"{}\" should have address \"sounds/{}\", loop {}, kind \"{}\"\n", path, name,
                       name, loop, r.music ? "music" : "effect");
            ok = false;
        }
    }
    // The reverse check: the loop above finds rows without a recipe, this one recipes without a
    // row.
    for (const sfx::Recipe& r : recipes) {
        if (!listed.count(r.name)) {
            fmt::print(stderr, "sfx: \"{}\" is made but missing from {}\n", r.name, path);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// Exit codes are 2 for a missing --out, 1 for a list mismatch or a failed write, and 0 on success.
int main(int argc, char** argv) {
    std::filesystem::path outDir;
    std::string listPath;
    // Arguments are read as key and value pairs. Unknown keys are skipped with their value, a last
    // key without a value is ignored, and a repeated key takes the later value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--out")
            outDir = argv[i + 1];
        else if (key == "--list")
            listPath = argv[i + 1];
    }
    if (outDir.empty()) {
        fmt::print(stderr, "usage: sfx --out DIR [--list SoundList.json]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();

    std::vector<sfx::Recipe> recipes = sfx::EffectRecipes();
    // The temporary vector from more() lives until its loop ends, so its recipes can be moved out.
    for (auto* more : {sfx::LoopRecipes, sfx::MusicRecipes})
        for (sfx::Recipe& r : more()) recipes.push_back(std::move(r));
    // Runs before anything is rendered or written, so a mismatch leaves the output folder as it
    // was.
    if (!listPath.empty() && !CheckList(listPath, recipes)) return 1;

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    std::set<std::string> made;
    uintmax_t bytes = 0;
    for (const sfx::Recipe& r : recipes) {
        const sfx::Signal s = Finish(r);
        const std::filesystem::path file = outDir / (r.name + ".wav");
        if (!sfx::WriteWav(file, s, r.sampleRate)) {
            fmt::print(stderr, "sfx: cannot write {}\n", file.string());
            return 1;
        }
        made.insert(file.filename().string());
        // Mirrors what WriteWav produces: a 44-byte header and two bytes per sample.
        bytes += 44 + s.size() * 2;
    }
    // Clips dropped from the list must not linger in the generated folder.
    for (const auto& entry : std::filesystem::directory_iterator(outDir, ec)) {
        // Deletes any .wav directly in this folder that this run did not make, so the output
        // folder must not hold other WAV files. Subfolders and other extensions are left alone.
        if (entry.path().extension() == ".wav" && !made.count(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), ec);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    fmt::print("sfx: {} clips, {:.1f} MB, {:.0f} ms\n", recipes.size(), static_cast<double>(bytes) / 1e6, ms);
    return 0;
}
