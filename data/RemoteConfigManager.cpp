/*
 * Fetches the remote configuration, fills configs from it and reports the player's group letter.
 * Load resets configs and sends the request; OnConfigReceived then picks the stored answer over
 * the new one, parses it, lets Apply run the kKeys setters, and has FixGroup settle the group
 * before the callback runs. The first answer that parses as an object is stored and serves later
 * starts for as long as it still parses. Bad values are logged and leave defaults in place, so a
 * faulty key does not stop the others.
 */
#include "data/RemoteConfigManager.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/TextFormat.h"
#include "platform/VorlixSdk.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Data = RemoteConfigData;
using Json = nlohmann::json;

// A configuration nests two levels at most; anything far deeper is not one of ours.
constexpr int kMaxDepth = 32;

// Null unless text is JSON within the depth limit. Never throws.
Json ParseGuarded(std::string_view text) {
    // Returning false from the callback discards a value but does not fail the parse, so this flag
    // is what reports excess depth. A depth of 32 passes and 33 sets it.
    bool tooDeep = false;
    Json parsed = Json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    // The final false above turns exceptions off, so a syntax error arrives here as a discarded
    // value. Both failures become null, and callers need to test just for the object or array they
    // expect.
    if (tooDeep || parsed.is_discarded()) return Json();
    return parsed;
}

// The exact text "{}" counts as no configuration, so OnConfigReceived neither applies nor stores
// it.
bool IsBlank(std::string_view text) { return eng::TextFormat::Trim(text).empty() || text == "{}"; }

// The answer carries numbers or texts; either way a key is read from its text.
std::string ValueText(const Json& value) {
    // Returned without quotes: dump would give "3" with its quotation marks, which does not read
    // as a number. Lists and objects sent as real JSON do go through dump, so "motos" may arrive
    // either way and ParseMotos parses the text again.
    if (value.is_string()) return value.get<std::string>();
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void KeptDefault(std::string_view key, std::string_view text) {
    Debugger::LogWarning(fmt::format("云控 {}: '{}' does not parse; the default is kept", key, text));
}

// Leaves out untouched on failure. A number written as 2.0 is a float to the JSON library and is
// refused.
bool ReadInt(const Json& v, int& out) {
    if (!v.is_number_integer()) return false;
    // Unsigned values are checked first because reading them as int64_t could wrap:
    // 18446744073709551615 would come out as -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    int64_t s = v.get<int64_t>();
    if (s < INT_MIN || s > INT_MAX) return false;
    out = static_cast<int>(s);
    return true;
}

bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The bound sits just under the largest float, since converting a double outside float's range
    // is undefined behaviour. Whole numbers are accepted here, so a speed may be sent as 3.
    if (!std::isfinite(d) || d > 3.4e38 || d < -3.4e38) return false;
    out = static_cast<float>(d);
    return true;
}

// Damage is contained at the smallest level: unreadable text gives an empty list (no overrides), a
// row that is not an object is dropped, and a bad or absent field keeps its default, such as -1
// for price.
std::vector<RemoteBikeConfig> ParseMotos(std::string_view text) {
    std::vector<RemoteBikeConfig> motos;
    Json list = ParseGuarded(text);
    if (!list.is_array()) {
        KeptDefault("motos", text);
        return motos;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& row = list[i];
        if (!row.is_object()) {
            Debugger::LogWarning(fmt::format("云控 motos: entry {} is not a record; skipped", i));
            continue;
        }
        RemoteBikeConfig bike;
        auto field = [&](const char* name, auto& member) {
            auto it = row.find(name);
            if (it == row.end()) return;
            bool ok;
            // decltype(member) is a reference here (int& or float&), so without decay_t the
            // comparison with int would never be true.
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>)
                ok = ReadInt(*it, member);
            else
                ok = ReadFloat(*it, member);
            if (!ok) Debugger::LogWarning(fmt::format("云控 motos: entry {} field {} has the wrong type; default kept", i, name));
        };
        field("motoid", bike.motoid);
        field("price", bike.price);
        field("upprice", bike.upprice);
        field("speed", bike.speed);
        field("accele", bike.accele);
        field("control", bike.control);
        field("uptimes", bike.uptimes);
        motos.push_back(bike);
    }
    return motos;
}

// Lists read by position: a short list takes the rest from the default, a list that fails part-way
// keeps what it read and zeros after it (logged).
template <class T>
void FillFromDefault(std::vector<T>& parsed, const std::vector<T>& def) {
    // With the default {1, 5, 2} and a parsed {0}, the result is {0, 5, 2}. A parsed list longer
    // than the default keeps its extra elements.
    for (size_t i = parsed.size(); i < def.size(); ++i) parsed.push_back(def[i]);
}

void TakeIntList(std::vector<int>& field, std::string_view key, std::string_view text) {
    std::vector<int> parsed;
    bool whole = CommonUtils::TryParseIntList(text, parsed);
    if (parsed.empty()) {
        KeptDefault(key, text);
        return;
    }
    if (!whole)
        Debugger::LogWarning(fmt::format("云控 {}: '{}' stops at a part that is not an integer; read as {}", key, text,
                                         CommonUtils::JoinIntList(parsed)));
    // field must still hold the default at this point. It does because configs is reset before
    // Apply and each key has one row in kKeys; the fill also has to come before the move
    // overwrites field.
    FillFromDefault(parsed, field);
    field = std::move(parsed);
}

// All or nothing, unlike the integer lists: one unreadable part keeps the whole default.
void TakeFloatList(std::vector<float>& field, std::string_view key, std::string_view text) {
    std::vector<float> parsed;
    if (!CommonUtils::TryParseFloatList(text, parsed)) {
        KeptDefault(key, text);
        return;
    }
    FillFromDefault(parsed, field);
    field = std::move(parsed);
}

// Every part an integer, or the default stays; the length is the text's (level selection checks it).
void TakeModeUnlock(std::vector<int>& field, std::string_view text) {
    if (text.empty()) return;
    std::vector<int> parsed;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        // After a trailing '|', start equals text.size(), which substr allows; the last part is
        // then empty.
        std::string_view part = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        int v = 0;
        if (!eng::TextFormat::TryParseInt(part, v)) {
            KeptDefault("rc_mode_unlock", text);
            return;
        }
        parsed.push_back(v);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // Replaced without filling from the default, so "0|8" leaves two elements where the default
    // has four.
    field = std::move(parsed);
}

using Setter = void (*)(Data&, std::string_view key, std::string_view text);

// Taking the member as a template argument gives each field its own plain function of type Setter,
// which lets kKeys be a constexpr table without captured state.
template <int Data::*M>
void Int(Data& d, std::string_view key, std::string_view text) {
    if (!eng::TextFormat::TryParseInt(text, d.*M)) KeptDefault(key, text);
}
template <float Data::*M>
void Float(Data& d, std::string_view key, std::string_view text) {
    if (!eng::TextFormat::TryParseFloat(text, d.*M)) KeptDefault(key, text);
}
template <std::vector<int> Data::*M>
void IntList(Data& d, std::string_view key, std::string_view text) {
    TakeIntList(d.*M, key, text);
}

// One row per key that can be read: name is both the key looked up in the answer and the label in
// log lines. A key of the answer without a row is ignored and its field keeps the default.
struct Key {
    const char* name;
    Setter set;
};

// In the order they are read.
constexpr Key kKeys[] = {
    {"version", &Int<&Data::ykver>},
    {"motos", [](Data& d, std::string_view, std::string_view text) { d.motos = ParseMotos(text); }},
    {"modifi", &Int<&Data::modifi>},
    {"rc_policecar", &Int<&Data::rc_policecar>},
    {"rc_ad", &Float<&Data::rc_ad>},
    {"rc_load_t", &Float<&Data::rc_load_t>},
    {"rc_speed", &Float<&Data::rc_speed>},
    {"rc_is_rate", &Int<&Data::rc_is_rate>},
    {"rc_is_ratelevel", &Int<&Data::rc_is_ratelevel>},
    {"rc_is_rewardswitch", &Int<&Data::rc_is_rewardswitch>},
    {"rc_policenew2", &Int<&Data::rc_policenew2>},
    {"rc_is_purchase", &IntList<&Data::rc_is_purchase>},
    {"rc_crash", &IntList<&Data::rc_crash>},
    {"rc_normal", &IntList<&Data::rc_normal>},
    {"rc_is_level",
     [](Data& d, std::string_view, std::string_view text) { d.rc_is_level = RemoteConfigManager::ParseLevelTable(text); }},
    {"rc_is_curved", &IntList<&Data::rc_is_curved>},
    {"rc_policespeed", [](Data& d, std::string_view key, std::string_view text) { TakeFloatList(d.rc_policespeed, key, text); }},
    {"rc_mode_unlock", [](Data& d, std::string_view, std::string_view text) { TakeModeUnlock(d.rc_mode_unlock, text); }},
};

}  // namespace

void RemoteConfigManager::Load(std::function<void(const std::string&)> callback) {
    // A second Load before the answer arrives replaces the first caller's callback, which is then
    // not called.
    onLoaded = std::move(callback);
    yk_loading = true;
    configs = RemoteConfigData();
    eng::Preferences& prefs = eng::Preferences::Current();
    // Puts the stored group in place at once, so group checks made while the request is pending
    // already see it.
    if (prefs.HasKey(kVersionKey)) configs.ykver = prefs.GetInt(kVersionKey, configs.ykver);
    Vorlix::VorlixSdk::Instance().RequestRemoteConfig([](const std::string& text) { Instance().OnConfigReceived(text); },
                                                      kTimeOut);
}

// Runs once per answer, whatever its content: blank, unreadable and valid texts all reach FixGroup
// and the callback. isOperation ends as 1 when an object was applied, stored or new, and as 0 when
// the defaults serve.
void RemoteConfigManager::OnConfigReceived(const std::string& answer) {
    eng::Preferences& prefs = eng::Preferences::Current();
    std::string text = answer;
    Json parsed;
    bool cached = false;
    if (prefs.HasKey(kOperationKey)) {
        std::string stored = prefs.GetString(kOperationKey);
        // parsed stays null for a blank stored text, which therefore takes the same path as an
        // unreadable one.
        if (!IsBlank(stored)) parsed = ParseGuarded(stored);
        if (parsed.is_object()) {
            text = std::move(stored);
            cached = true;
            Debugger::Log("本地已有云控");
        } else {
            // Kept for a look, out of the way of the next answer.
            Debugger::LogError(fmt::format("{}: the stored configuration does not parse; moved to {}", kOperationKey,
                                           kOperationCorruptKey));
            prefs.SetString(kOperationCorruptKey, stored);
            prefs.DeleteKey(kOperationKey);
            prefs.Save();
        }
    }
    Debugger::Log("云控配置: " + text);

    // Every setter counts on finding defaults in configs, so the reset must come before Apply. It
    // also drops the group set by Load, which FixGroup puts back.
    configs = RemoteConfigData();
    if (!cached && !IsBlank(text)) parsed = ParseGuarded(text);
    if (IsBlank(text)) {
        isOperation = 0;
        Debugger::Log("未加载到云控");
    } else if (!parsed.is_object()) {
        isOperation = 0;
        Debugger::LogError("云控: the answer is not a JSON object; the defaults serve this start");
    } else {
        isOperation = 1;
        Apply(parsed);
        // Stored after the object check, so an unreadable answer never becomes the copy that later
        // starts prefer.
        if (!cached) {
            prefs.SetString(kOperationKey, text);
            prefs.Save();
        }
    }
    nlohmann::ordered_json values = configs;
    Debugger::Log("云控解析==" + values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));

    // Has to follow Apply, because the stored group wins over the answer's "version". The values
    // logged just above may therefore show a different ykver from the final one.
    FixGroup();
    yk_loading = false;
    // The callback is taken out and the member cleared before the call, so a callback that calls
    // Load again can register a new one without losing it. yk_loading is already false by then, so
    // it sees loading as finished.
    auto callback = std::move(onLoaded);
    onLoaded = nullptr;
    if (callback) callback(GroupLetter(configs.ykver));
}

void RemoteConfigManager::Apply(const nlohmann::json& answer) {
    // Follows the table's order, not the answer's. The text passed to a setter is a temporary that
    // ends with the call, so a setter must copy what it wants to keep.
    for (const Key& key : kKeys) {
        auto it = answer.find(key.name);
        if (it == answer.end()) continue;
        key.set(configs, key.name, ValueText(*it));
    }
}

// Keeps a player in one group across starts: with 2 stored and an answer saying 3, ykver becomes
// 2. When no readable group is stored, the current one is written and holds from then on.
void RemoteConfigManager::FixGroup() {
    eng::Preferences& prefs = eng::Preferences::Current();
    bool stored = false;
    if (prefs.HasKey(kVersionKey)) {
        // INT_MIN is the fallback that marks an unreadable value, so it cannot itself serve as a
        // group number.
        int v = prefs.GetInt(kVersionKey, INT_MIN);
        if (v != INT_MIN) {
            configs.ykver = v;
            stored = true;
        } else {
            Debugger::LogError(fmt::format("{} is not an integer; the group {} replaces it", kVersionKey, configs.ykver));
        }
    }
    if (!stored) {
        prefs.SetInt(kVersionKey, configs.ykver);
        prefs.Save();
    }
    Debugger::Log(fmt::format("  云控版本={}", configs.ykver));
}

bool RemoteConfigManager::IsNormalUnlocked() const {
    // Before the player record is loaded, both levels count as 0.
    const D_Player* player = PlayerDataStore::HasInstance() ? PlayerDataStore::Instance().DPlayer.get() : nullptr;
    return IsNormalUnlocked(player ? player->currentTimeTrailLevel : 0, player ? player->currentBossLevel : 0);
}

// Outside groups 2 and 3 the mode is open. Within them rc_normal[0] must be 1 and rc_normal[1] is
// the level to reach, measured on time trial levels in group 2 and boss levels in group 3. With
// the default {1, 5}, level 4 is locked and level 5 unlocked.
bool RemoteConfigManager::IsNormalUnlocked(int timeTrailLevel, int bossLevel) const {
    if (!IsGroup2() && !IsGroup3()) return true;
    const std::vector<int>& normal = configs.rc_normal;
    if (normal.size() < 2 || normal[0] != 1) return false;
    return (IsGroup2() ? timeTrailLevel : bossLevel) >= normal[1];
}

// Entries are separated by commas and their parts by '|': "3|1000|60|2.5|1" gives table[3] =
// {1000, 60, 2.5, 1}. A malformed entry is skipped without affecting the rest, and when an id
// occurs twice the later entry wins.
std::map<int, std::array<float, 4>> RemoteConfigManager::ParseLevelTable(std::string_view text) {
    std::map<int, std::array<float, 4>> table;
    size_t start = 0;
    // Allowing start == text.size() makes a trailing comma yield one last empty entry, which is
    // logged and skipped; empty text skips the loop and gives an empty table.
    while (start <= text.size() && !text.empty()) {
        size_t comma = text.find(',', start);
        std::string_view entry = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::vector<std::string_view> parts;
        size_t p = 0;
        while (true) {
            size_t bar = entry.find('|', p);
            parts.push_back(entry.substr(p, bar == std::string_view::npos ? std::string_view::npos : bar - p));
            // A sixth part already proves the entry malformed, so splitting stops there however
            // long the entry is.
            if (bar == std::string_view::npos || parts.size() > 5) break;
            p = bar + 1;
        }
        int id = 0;
        if (parts.size() == 5 && eng::TextFormat::TryParseInt(parts[0], id)) {
            std::array<float, 4> values{};
            for (size_t i = 0; i < 4; ++i)
                if (!eng::TextFormat::TryParseFloat(parts[i + 1], values[i])) values[i] = 0;
            table[id] = values;
        } else {
            Debugger::LogWarning(fmt::format("云控 rc_is_level: entry '{}' is not id|distance|timer|cd|cdMin; skipped", entry));
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return table;
}

// The letters are not a plain sequence: 4 gives "f", and any number outside 1 to 4 gives "a".
std::string RemoteConfigManager::GroupLetter(int group) {
    switch (group) {
        case 1: return "b";
        case 2: return "c";
        case 3: return "d";
        case 4: return "f";
        default: return "a";
    }
}
