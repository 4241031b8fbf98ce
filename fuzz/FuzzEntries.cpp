/*
 * Feeds arbitrary bytes to the program's readers of outside text, from templates and scenes to
 * save sections and channel messages, and reports whether the input was taken or refused with a
 * reason. Entries() pairs a name with a runner and a source of seeds; FindEntry looks the name up,
 * and Run makes sure an engine exists before it calls the runner. The engine is shared by the
 * whole process, so runners that build objects, add a scene or silence logs undo that before they
 * return. Runners that serve several readers take the first byte as a selector and the rest as
 * text.
 */
#include "fuzz/FuzzEntries.h"

#include "android/PlayAssetDeliveryPaths.h"
#include "android/QarnGoogleSdk.h"
#include "android/QarnPayload.h"
#include "android/TokenMask.h"
#include "core/Debugger.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/MultilingualExcelData.h"
#include "data/NoviceGuide_SO.h"
#include "data/PlayerDataStore.h"
#include "data/PoliceRoleTips_SO.h"
#include "data/RemoteConfigManager.h"
#include "data/SoundsConfig.h"
#include "engine/app/EngineModules.h"
#include "engine/asset/JsonRead.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Files.h"
#include "game/GameRegistry.h"
#include "platform/AppConfigAsset.h"
#include "platform/CloudArchiveRecords.h"
#include "platform/DeviceRecords.h"
#include "platform/GooglePlayGameRecords.h"
#include "platform/KVItems.h"
#include "platform/PayResult.h"
#include "platform/ProductRecords.h"
#include "platform/RankRecords.h"
#include "platform/ServerInfo.h"
#include "platform/SubscribeState.h"
#include "platform/VoJson.h"
#include "tests/data/RemoteAnswerSamples.h"
#include "tests/data/SectionSamples.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The time step given to Engine::Frame, one frame at 60 per second or about 0.0167.
constexpr float kFrame = 1.0f / 60.0f;

// Every .json file under the given folders of assets/ and tests/assets/.
std::vector<std::string> FilesUnder(std::initializer_list<const char*> folders) {
    std::vector<std::string> out;
    for (const char* base : {LANESPLIT_ASSET_DIR, LANESPLIT_TEST_ASSET_DIR}) {
        for (const char* folder : folders) {
            fs::path dir = fs::path(base) / folder;
            std::error_code ec;
            // A folder may exist under one base and not the other; the missing one is skipped
            // without an error.
            if (!fs::is_directory(dir, ec)) continue;
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(dir, ec))
                if (e.path().extension() == ".json") files.push_back(e.path());
            // Directory iteration has no specified order, so the paths are sorted to give the same
            // seeds in the same order on each run. The sort covers one folder at a time, which
            // keeps the order of bases and folders.
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files)
                if (auto text = eng::Files::ReadText(f)) out.push_back(std::move(*text));
        }
    }
    return out;
}

// Gives one seed, or an empty list when the file cannot be read; the caller sees no error in that
// case.
std::vector<std::string> FileSeeds(const char* relative) {
    std::vector<std::string> out;
    if (auto text = eng::Files::ReadText(fs::path(LANESPLIT_ASSET_DIR) / relative)) out.push_back(std::move(*text));
    return out;
}

// A refusal carries the reader's own reason; an empty one is a fault the seeded run reports.
Outcome Refused(std::string error) { return {false, std::move(error)}; }

// Goes the whole way from text to a living object: parse, instantiate, run one frame, destroy.
// Either of the first two steps can refuse the input, with its own reason.
Outcome RunTemplate(std::string_view input) {
    std::string error;
    auto t = eng::Template::FromText(input, "fuzz.json", error);
    if (!t) return Refused(error);
    eng::GameObject* object = eng::Instantiate(*t, nullptr, &error);
    if (!object) return Refused(error);
    // The frame below runs the components' code, which may destroy the object, so it is held
    // through a Ref and asked for again afterwards instead of using the raw pointer.
    eng::Ref<eng::GameObject> ref(object);
    // One frame with the tree alive: layout, Start and the first Update see it too.
    eng::Engine::Current().Frame(kFrame);
    if (eng::GameObject* alive = ref.Get()) {
        // The instance is forgotten while the object still exists, then destroyed at once, so
        // nothing of this input is left in the scene for the next one.
        eng::ForgetTemplateInstance(alive);
        eng::DestroyImmediate(alive);
    }
    return {true, {}};
}

// Builds the input as an extra scene beside the one already active, runs a frame if it was built,
// and then restores the earlier state. The clean-up also runs after a failed build, because the
// scene was created before building began.
Outcome RunScene(std::string_view input) {
    std::string error;
    auto asset = eng::SceneAsset::FromText(input, "fuzz.json", "Fuzz", error);
    if (!asset) return Refused(error);
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    // Remembered because building or running the new scene may change which one is active. It may
    // be null, which is checked before it is restored.
    eng::Scene* before = scenes.ActiveScene();
    eng::Scene& scene = scenes.CreateScene("FuzzScene");
    bool built = eng::BuildScene(*asset, scene, &error);
    if (built) eng::Engine::Current().Frame(kFrame);
    // A scene's own start-up may already have switched scenes (a boot scene loads the next one).
    auto stillLoaded = [&scenes](const eng::Scene* s) {
        // Compares addresses with the scenes now loaded and does not dereference s, so it can be
        // asked about a scene that is already gone.
        bool found = false;
        scenes.ForEachScene([&](eng::Scene& each) { found = found || &each == s; });
        return found;
    };
    // Unloading comes before the earlier scene is made active again, and both steps are skipped
    // for a scene that is no longer loaded.
    if (stillLoaded(&scene)) scenes.UnloadScene(&scene);
    if (before && stillLoaded(before)) scenes.SetActiveScene(before);
    return built ? Outcome{true, {}} : Refused(error);
}

// The JSON asset readers: the one file reader, then the asset's own reading of the document.
template <class Read>
Outcome RunJsonAsset(std::string_view input, Read read) {
    // Text that does not parse is the one refusal here. Once it parses, the input counts as
    // accepted whatever read makes of it: the asset reader has to cope with a document of the
    // wrong shape, and its result is dropped.
    nlohmann::json doc;
    std::string error;
    if (!eng::ParseJson(input, "fuzz.json", doc, error)) return Refused(error);
    read(doc);
    return {true, {}};
}

Outcome RunSounds(std::string_view input) {
    return RunJsonAsset(input, [](const nlohmann::json& doc) { SoundsConfig::FromJson(doc, "fuzz.json"); });
}

Outcome RunTexts(std::string_view input) {
    return RunJsonAsset(input, [](const nlohmann::json& doc) { MultilingualExcelData::FromJson(doc, "fuzz.json"); });
}

// Short tables and assets: long ones would spend the mutations on rows alike (the table test's
// seeded run takes a few rows of each long table).
std::vector<std::string> TableSeeds() {
    std::vector<std::string> out;
    for (const char* file : {"config/ExcelData/BuffExcelData.json", "config/ExcelData/MotoHandsExcelData.json",
                             "config/ExcelData/TrafficCarExcelData.json", "config/SORes/ComConstant.json",
                             "config/SORes/PoliceRoleTips_SO.json"})
        for (std::string& text : FileSeeds(file)) out.push_back(std::move(text));
    return out;
}

// Every table type and every configuration asset that names no other file reads the document.
Outcome RunTables(std::string_view input) {
    // All the readers get the same document, so at least all but one meet rows or fields meant for
    // another type. A table type added to the game needs its own line here to be covered.
    return RunJsonAsset(input, [](const nlohmann::json& doc) {
        TableFromJson<CareerLevelExcelData>(doc, "fuzz.json");
        TableFromJson<CareerLevel_eExcelData>(doc, "fuzz.json");
        TableFromJson<MotorPropertiesExcelData>(doc, "fuzz.json");
        TableFromJson<TemplateExcelData>(doc, "fuzz.json");
        TableFromJson<TerrainLotExcelData>(doc, "fuzz.json");
        TableFromJson<TrafficCarExcelData>(doc, "fuzz.json");
        TableFromJson<WaysExcelData>(doc, "fuzz.json");
        TableFromJson<BuffExcelData>(doc, "fuzz.json");
        TableFromJson<MotoHandsExcelData>(doc, "fuzz.json");
        TableFromJson<MotoDecalsExcelData>(doc, "fuzz.json");
        ComConstant::FromJson(doc, "fuzz.json");
        // Goes a step past reading, since the index is built from whatever values came in. This
        // chain and the GetStep one below rely on FromJson returning an object for a document of
        // another shape too.
        GameTotal_SO::FromJson(doc, "fuzz.json")->BuildPoliceSpeedIndex();
        Weathers_SO::FromJson(doc, "fuzz.json");
        NoviceGuide_SO::FromJson(doc, "fuzz.json")->GetStep(14);
        PoliceRoleTips_SO::FromJson(doc, "fuzz.json");
    });
}

Outcome RunSettings(std::string_view input) {
    // Uses its own document type, which is why RunJsonAsset, fixed to nlohmann::json, does not
    // serve here.
    Vorlix::Json doc;
    std::string error;
    if (!eng::ParseJson(input, "fuzz.json", doc, error)) return Refused(error);
    // Valid JSON need not be an object: [1] parses but is refused here, before FromJson sees it.
    if (!doc.is_object()) return Refused("fuzz.json: not a JSON object");
    Vorlix::AppConfigAsset::FromJson(doc, "fuzz.json");
    return {true, {}};
}

// The platform records as the channel sends them: the first byte picks the record, the rest is
// its JSON text.
struct RecordReader {
    // Plain function pointers, so that records of unrelated types fit in one constant array.
    std::string (*sample)();
    bool (*read)(std::string_view text, std::string& error);
};
// Makes the pair for one record type. The sample is a default-constructed record written out as
// JSON, so its seed follows the type's own fields; the reader keeps whether parsing worked and
// drops the record. Both lambdas capture nothing, which lets them convert to function pointers.
template <class T>
constexpr RecordReader Record() {
    return {[] { return Vorlix::VoJson::ToJson(T{}); },
            [](std::string_view text, std::string& error) { return Vorlix::VoJson::FromJson<T>(text, &error).has_value(); }};
}
// The position in this array is the selector byte, so new records belong at the end: inserting one
// in the middle makes saved inputs reach other readers.
const RecordReader kRecords[] = {
    Record<Vorlix::DataItem>(),
    Record<Vorlix::CloudArchiveGetDateResult>(),
    Record<Vorlix::CloudArchiveGetKeysResult>(),
    Record<Vorlix::DeviceInfo>(),
    Record<Vorlix::CrossInfo>(),
    Record<Vorlix::LoginGooglePlayGameResult>(),
    Record<Vorlix::LoadSnapshotResult>(),
    Record<Vorlix::SaveSnapshotResult>(),
    Record<Vorlix::CurrentPlayerLeaderboardScoreLoadResult>(),
    Record<Vorlix::TopScoresLoadResult>(),
    Record<Vorlix::ProductInfo>(),
    Record<Vorlix::ProductInfoArray>(),
    Record<Vorlix::RankResponseInfo>(),
    Record<Vorlix::ImRankListInfo>(),
    Record<Vorlix::SubsidyInfoResult>(),
    Record<Vorlix::FeedDirectPlayInfo>(),
    Record<Vorlix::MiniServerInfoResult>(),
    Record<Vorlix::AppServerInfoResult>(),
    Record<Vorlix::PayResult>(),
    Record<Vorlix::SubscribeState>(),
    Record<Vorlix::KVItems>(),
};
// Follows the array by itself, so a new row is reachable without another change.
constexpr size_t kRecordCount = sizeof(kRecords) / sizeof(kRecords[0]);

Outcome RunRecords(std::string_view input) {
    if (input.empty()) return Refused("no record selector");
    // The cast keeps bytes above 127 from becoming negative indices, and the remainder maps any
    // byte to a row: with 21 rows, byte 25 picks row 4, CrossInfo.
    const RecordReader& reader = kRecords[uint8_t(input[0]) % kRecordCount];
    std::string error;
    if (!reader.read(input.substr(1), error)) return Refused(error);
    return {true, {}};
}

std::vector<std::string> RecordSeeds() {
    std::vector<std::string> out;
    // The byte i is below the row count, so the remainder leaves it as it is and each seed reaches
    // the reader its sample was made for.
    for (size_t i = 0; i < kRecordCount; ++i) out.push_back(std::string(1, char(i)) + kRecords[i].sample());
    return out;
}

// The save sections as the store reads them at start-up: the first byte picks the section, the
// rest is its stored text. Whatever the text, the store must end with a record that saves and
// reads back whole.
struct SectionReader {
    // The preference key of a section, the store method that loads it, and the check its record
    // must pass afterwards.
    const char* key;
    void (PlayerDataStore::*load)();
    bool (*usable)(const PlayerDataStore&);
};
// Writes the record out and reads it into a fresh one. Success means that it parsed with no issues
// noted; the two records are not compared value by value. A null record fails.
template <class T>
bool ReadsBackWhole(const T* record) {
    if (!record) return false;
    T back;
    SaveJson::Issues issues;
    return SaveJson::FromText(SaveJson::ToText(*record), back, issues) && issues.empty();
}
// The row order is the selector and must match the bytes in SectionSeeds. The common section must
// also end with signInData set; that test comes second because ReadsBackWhole has by then ruled
// out a null record.
const SectionReader kSections[] = {
    {SaveSectionNames::COMMON, &PlayerDataStore::LoadCommon,
     [](const PlayerDataStore& s) { return ReadsBackWhole(s.DCommon.get()) && s.DCommon->signInData.has_value(); }},
    {SaveSectionNames::PLAYER, &PlayerDataStore::LoadPlayer,
     [](const PlayerDataStore& s) { return ReadsBackWhole(s.DPlayer.get()); }},
    {SaveSectionNames::GUIDE, &PlayerDataStore::LoadGuide,
     [](const PlayerDataStore& s) { return ReadsBackWhole(s.DNoviceGuide.get()); }},
};

Outcome RunSection(std::string_view input) {
    if (input.empty()) return Refused("no section selector");
    // Three rows, so byte 4 picks row 1, the player section.
    const SectionReader& reader = kSections[uint8_t(input[0]) % std::size(kSections)];
    const std::string text(input.substr(1));
    // Logging is off while the section loads, since damaged text is the normal case here; the
    // earlier setting is put back before the record is checked.
    const bool logs = Debugger::logEnabled;
    Debugger::logEnabled = false;
    // The text is stored under the section's key first, because the load method takes no argument
    // and reads what is saved.
    eng::Preferences::Current().SetString(reader.key, text);
    PlayerDataStore& store = PlayerDataStore::Instance();
    (store.*reader.load)();
    Debugger::logEnabled = logs;
    // A record the game cannot save whole is a fault, not a refusal.
    if (!reader.usable(store)) std::abort();
    D_Player probe;
    SaveJson::Issues issues;
    std::string error;
    if (!SaveJson::FromText(text, probe, issues, &error)) return Refused(error);
    return {true, {}};
}

std::vector<std::string> SectionSeeds() {
    const sectionsamples::LateGame s = sectionsamples::MakeLateGame();
    // The selector is built as a string of one character: the literal "\0" alone would convert to
    // an empty string and lose the byte. The last seed is a default player record beside the
    // late-game one.
    return {std::string(1, '\0') + SaveJson::ToText(s.common), std::string(1, '\1') + SaveJson::ToText(s.player),
            std::string(1, '\2') + SaveJson::ToText(s.guide), std::string(1, '\1') + SaveJson::ToText(D_Player{})};
}

// A remote configuration answer on a fresh install, so no cached text stands in for it.
Outcome RunRemoteConfig(std::string_view input) {
    // Clears the whole preference store and not just the manager's keys, so nothing saved by an
    // earlier input remains.
    eng::Preferences::Current().DeleteAll();
    RemoteConfigManager& manager = RemoteConfigManager::Instance();
    manager.OnConfigReceived(std::string(input));
    // OnConfigReceived returns nothing that is used here, so the verdict comes from the manager's
    // static isOperation: 1 counts as accepted, other values as a refusal.
    if (RemoteConfigManager::isOperation != 1) return Refused("empty or unreadable answer; the defaults serve");
    return {true, {}};
}

std::vector<std::string> RemoteConfigSeeds() {
    return {remotesamples::kFullAnswer, R"({"version":3,"rc_crash":"1|5|2","rc_is_level":"12|1.5|60|2|1"})"};
}

// The Java side's message payloads: the first byte picks the reader.
Outcome RunJavaMessages(std::string_view input) {
    if (input.empty()) return Refused("no reader selector");
    const std::string text(input.substr(1));
    std::string error;
    // Five readers, so byte 7 picks case 2. The default label stands for case 4.
    switch (uint8_t(input[0]) % 5) {
        case 0: {
            auto payload = Vorlix::QarnPayload::Read(text, error);
            if (!payload) return Refused(error);
            // Each key is asked for as text, flag and number whether or not it is present, so the
            // accessors also meet missing values and ones of another type, such as Int on
            // "state":"TRUE".
            for (const char* key : {"state", "productId", "token", "code", "data", "eventType"}) {
                (void)payload->Text(key);
                (void)payload->Flag(key);
                (void)payload->Int(key);
            }
            return {true, {}};
        }
        case 1:
            if (!Vorlix::PlayAssetDeliveryPaths::PackNameOf(text)) return Refused("no packName= part");
            return {true, {}};
        case 2: {
            const std::string masked = Vorlix::MaskTokens(text);
            // Masking may lengthen the text by at most three characters for each colon, plus
            // three: 20 characters with two colons may become 20 + 6 + 3 = 29.
            if (masked.size() > text.size() + 3 * std::count(text.begin(), text.end(), ':') + 3) return Refused("mask grew the text");
            return {true, {}};
        }
        case 3:
            // The parser gives no error text, so an empty list is taken as the refusal, even when
            // the input is a valid empty array.
            if (Vorlix::QarnGoogleSdk::ParseCrossList(text).empty()) return Refused("no cross-promotion entries");
            return {true, {}};
        default:
            // The error may come back empty, and an empty reason counts as a fault, so a fixed
            // word takes its place.
            if (!Vorlix::VoJson::FromJson<Vorlix::TopScoresLoadResult>(text, &error)) return Refused(error.empty() ? "unreadable" : error);
            return {true, {}};
    }
}

std::vector<std::string> JavaMessageSeeds() {
    return {
        std::string(1, char(0)) + R"({"state":"TRUE","productId":"gems","cpOrderId":"o1","token":"t","code":"0","msg":""})",
        std::string(1, char(0)) + R"({"adType":"reward","eventType":"onAdReward","adId":"revive"})",
        std::string(1, char(1)) + "{status=4, packName=pad_city}",
        std::string(1, char(2)) + R"(pay("{\"offerToken\":\"abc\",\"token\":\"x\"}") {"token":"a\"b"})",
        std::string(1, char(3)) +
            R"([{"game_type":"t","game_name":"n","game_package":"p","game_pic":"u","game_text":"d","game_install":1,"game_weight":7}])",
        std::string(1, char(4)) + R"({"code":8005,"leaderboardId":"best","span":1,"leaderboardCollection":0,"infos":[{"rank":"1"}]})",
    };
}

// The harness of a fuzz target: booted once, kept for the process.
struct Host {
    // The engine is declared first and so destroyed last: the audio system is built on a reference
    // to it and must go before it does.
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AudioSystem> audio;
    Host() {
        eng::Log::SetConsoleEnabled(false);
        eng::EngineConfig config;
        // Lets inputs name assets of the test folder as well as the game's own.
        config.extraAssetRoots = {LANESPLIT_TEST_ASSET_DIR};
        engine = std::make_unique<eng::Engine>(std::move(config));
        eng::InstallEngineModules(*engine);
        // Audio is made here only if installing the modules has not already provided it, and it is
        // silent so that inputs make no sound.
        if (!eng::AudioSystem::Current()) audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{.silent = true});
        // Comes after the engine modules and before the first input, so that templates and scenes
        // can name the game's components.
        game::RegisterGame(*engine);
        engine->Scenes().CreateScene("Fuzz");
    }
};

void EnsureHost() {
    // An engine that is already running, such as one made by a test, is used as it is. Otherwise
    // the static Host boots on the first call that gets here and lives until the process ends.
    if (!eng::Engine::Exists()) {
        static Host host;
    }
}

}  // namespace

const std::vector<Entry>& Entries() {
    // Built on the first call and constant from then on, so the pointers FindEntry returns stay
    // valid until the process exits.
    static const std::vector<Entry> entries = {
        {"template", &RunTemplate, [] { return FilesUnder({"view2d", "prefabs"}); }},
        {"scene", &RunScene, [] { return FilesUnder({"scenes"}); }},
        {"sounds", &RunSounds, [] { return FileSeeds("config/SoundList.json"); }},
        {"texts", &RunTexts, [] { return FileSeeds("config/ExcelData/MultilingualExcelData.json"); }},
        {"tables", &RunTables, &TableSeeds},
        {"settings", &RunSettings, [] { return FileSeeds("config/AppConfig.json"); }},
        {"records", &RunRecords, &RecordSeeds},
        {"section", &RunSection, &SectionSeeds},
        {"remoteconfig", &RunRemoteConfig, &RemoteConfigSeeds},
        {"javamessages", &RunJavaMessages, &JavaMessageSeeds},
    };
    return entries;
}

const Entry* FindEntry(std::string_view name) {
    for (const Entry& e : Entries())
        if (name == e.name) return &e;
    // Names must match exactly, case included; an unknown one gives null.
    return nullptr;
}

Outcome Run(const Entry& entry, std::string_view input) {
    // Must come first, because runners use Engine::Current() without checking that there is one.
    EnsureHost();
    return entry.run(input);
}

// A word list for a fuzzer's dictionary, written as pieces of JSON: a type name becomes a quoted
// value such as "Image", a field name a key with its colon such as "alpha":. The host is needed
// because the words come from the live registry.
std::vector<std::string> RegistryWords() {
    EnsureHost();
    std::vector<std::string> words;
    for (const eng::ComponentType* type : eng::Engine::Current().Registry().Types()) {
        words.push_back("\"" + type->name + "\"");
        for (const eng::FieldInfo& field : type->fields) words.push_back("\"" + field.name + "\":");
    }
    // Several types can share a field name. std::unique removes only neighbouring repeats, so the
    // words have to be sorted first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

int RunBytes(std::string_view name, const uint8_t* data, size_t size) {
    // Looked up on the first call and then kept, so a process serves one entry: a later call with
    // another name still runs the first. An unknown name makes each call do nothing.
    static const Entry* entry = FindEntry(name);
    // The outcome is dropped, since a refusal is a normal answer to random bytes; a fault shows
    // itself by ending the process.
    if (entry) Run(*entry, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

}  // namespace fuzz
