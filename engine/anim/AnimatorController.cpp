/*
 * Turns a JSON description, or a chain of builder calls, into the list of parameters, states and
 * transitions an Animator plays. FromJson goes through the same AddParameter, AddState,
 * AddTransition and builder methods as code does, so both routes share most checks. Names are
 * resolved to vector indices as soon as they are used, so parameters and states must exist before
 * the transitions that mention them. Mistakes are logged and the faulty piece is dropped or
 * disabled, while the rest still loads. Load wraps FromJson with fetching and releasing the asset.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <utility>

namespace eng {
namespace {

// The spellings accepted for a parameter's "type". Matching is exact, so "Float" or "boolean" is
// refused.
constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> kParameterTypes = {{
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<std::string_view, ConditionMode>, 6> kModes = {{
    {"if", ConditionMode::If},
    {"ifNot", ConditionMode::IfNot},
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},
    {"notEqual", ConditionMode::NotEqual},
}};

// Linear search by exact name. On a miss out is left untouched, so a caller either checks the
// result before reading out or sets it beforehand.
template <class T, size_t N>
bool Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name, T& out) {
    for (const auto& [n, v] : table)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

// Says whether a condition mode makes sense for a parameter type. Bools and triggers take only If
// and IfNot, floats only Greater and Less, ints those two plus Equals and NotEqual. Exact
// comparison is kept from floats.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot: return flag;
        case ConditionMode::Greater:
        case ConditionMode::Less: return !flag;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    // Reached only by a value outside the enum, since each named mode returns above.
    return false;
}

// Optional typed members of a JSON object; a wrong type is logged and the default kept.
float NumberOr(const nlohmann::json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // ReadNumber writes into v, but a failed read returns fallback below, not v.
    float v = fallback;
    std::string range;
    if (it->is_number() && ReadNumber(*it, v, range)) return v;
    // Booleans count as numbers here, so a bool parameter may say "default": true and get 1.
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    Log::Error("Anim", "{}.{}: expected a number; using {}", where, key, fallback);
    return fallback;
}

bool BoolOr(const nlohmann::json& j, const char* key, bool fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    Log::Error("Anim", "{}.{}: expected true or false; using {}", where, key, fallback);
    return fallback;
}

// Points into j instead of copying, so the result is good only while j lives unchanged. Null
// covers both a missing key and a value that is not a string; callers log what they need.
const std::string* StringAt(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

// --- building ----------------------------------------------------------------------------------

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // Conditions refer to parameters by position, so a name must lead to one index only. A repeat
    // changes nothing, not even the first one's type or default.
    if (FindParameter(name) >= 0) {
        Log::Error("Anim", "{}: parameter '{}' is declared twice; the first one stays", source, name);
        return *this;
    }
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

// Returns a pointer into the states vector, which the next successful AddState may invalidate;
// finish with it before adding another. Null means the name was taken.
AnimatorState* AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    if (FindState(name) >= 0) {
        Log::Error("Anim", "{}: state '{}' is declared twice; the first one stays", source, name);
        return nullptr;
    }
    states.push_back({std::move(name), std::move(clip), speed, {}});
    // Only the first state finds the default still at -1. Later ones leave it alone, so a
    // controller with states always has a valid default.
    if (defaultState < 0) defaultState = 0;
    return &states.back();
}

AnimatorController& AnimatorController::AddEvent(std::string_view state, float normalizedTime, std::string name) {
    int s = FindState(state);
    if (s < 0)
        Log::Error("Anim", "{}: event '{}' names no state '{}'", source, name, state);
    else
        states[size_t(s)].events.push_back({normalizedTime, std::move(name)});
    return *this;
}

// Stores indices, not names: with states Idle (0) and Brake (1), "Brake" to "Idle" becomes from 1,
// to 0. The "*" is special only as a source; as a target it is looked up like any other name.
AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int f = from == "*" ? -1 : FindState(from);
    int t = FindState(to);
    // For from, -1 means either any state or a failed lookup, so the "*" test is needed to tell
    // them apart.
    if ((from != "*" && f < 0) || t < 0) {
        Log::Error("Anim", "{}: transition {} -> {} names an unknown state; left out", source, from, to);
        // A builder with index -1 ignores every call chained on it, so callers need not test for
        // refusal.
        return TransitionBuilder(this, -1);
    }
    AnimatorTransition tr;
    tr.from = f;
    tr.to = t;
    transitions.push_back(tr);
    return TransitionBuilder(this, int(transitions.size()) - 1);
}

// On failure the earlier default stays in force.
bool AnimatorController::SetDefaultState(std::string_view state) {
    int s = FindState(state);
    if (s < 0) {
        Log::Error("Anim", "{}: default state '{}' does not exist", source, state);
        return false;
    }
    defaultState = s;
    return true;
}

// Returns the position in states, or -1. Transitions and the default state hold these positions,
// so states must not be reordered or removed once something refers to them.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// Looks the transition up afresh on each call. The builder keeps an index because a stored pointer
// would dangle once adding another transition makes the vector grow.
AnimatorTransition* AnimatorController::TransitionBuilder::Get() const {
    return index >= 0 ? &controller->transitions[size_t(index)] : nullptr;
}

// Resolves the parameter at once, so it must have been added before this call.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(std::string_view parameter,
                                                                                   ConditionMode mode, float threshold) {
    AnimatorTransition* t = Get();
    if (!t) return *this;
    int p = controller->FindParameter(parameter);
    if (p < 0 || !ModeFits(mode, controller->parameters[size_t(p)].type)) {
        Log::Error("Anim", "{}: a condition on '{}' {}; the transition is never taken", controller->source, parameter,
                   p < 0 ? "names no parameter" : "does not fit the parameter's type");
        // The whole transition is disabled, not just the bad condition left out: with one test
        // fewer it would be taken more easily than written. Nothing sets valid back to true.
        t->valid = false;
        return *this;
    }
    t->conditions.push_back({p, mode, threshold});
    return *this;
}

// Also turns the exit time on; the value alone has no flag of its own. Negative values become 0.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalized) {
    if (AnimatorTransition* t = Get()) {
        t->hasExitTime = true;
        t->exitTime = std::max(0.0f, normalized);
    }
    return *this;
}

// Negative values become 0. Without this call the transition keeps its 0.25 second default.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Duration(float seconds) {
    if (AnimatorTransition* t = Get()) t->duration = std::max(0.0f, seconds);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Offset(float normalized) {
    if (AnimatorTransition* t = Get()) t->offset = std::max(0.0f, normalized);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::CanTransitionToSelf(bool value) {
    if (AnimatorTransition* t = Get()) t->canTransitionToSelf = value;
    return *this;
}

// --- reading -----------------------------------------------------------------------------------

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string src) {
    if (!j.is_object()) {
        Log::Error("Anim", "{}: an animator controller must be a JSON object", src);
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->source = std::move(src);
    // Refers to the stored copy because src has just been moved from.
    const std::string& where = c->source;

    // Null means nothing to read, whether the key is absent (silently, as sections are optional)
    // or holds the wrong type (logged).
    auto arrayAt = [&](const char* key) -> const nlohmann::json* {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            Log::Error("Anim", "{}.{}: expected an array; ignored", where, key);
            return nullptr;
        }
        return &*it;
    };

    // Parameters and states are read before transitions, whatever their order in the JSON, because
    // conditions and endpoints are resolved to indices on the spot.
    if (const auto* params = arrayAt("parameters")) {
        for (size_t i = 0; i < params->size(); ++i) {
            const auto& p = (*params)[i];
            std::string at = fmt::format("{}.parameters[{}]", where, i);
            const std::string* name = p.is_object() ? StringAt(p, "name") : nullptr;
            const std::string* type = p.is_object() ? StringAt(p, "type") : nullptr;
            // Left unset until Lookup succeeds; the check below skips the entry before t could be
            // read otherwise.
            AnimatorParameterType t;
            if (!name || !type || !Lookup(kParameterTypes, *type, t)) {
                Log::Error("Anim", "{}: needs a \"name\" and a \"type\" of float, int, bool or trigger; left out", at);
                continue;
            }
            c->AddParameter(*name, t, NumberOr(p, "default", 0, at));
        }
    }

    // Needed only while reading. States naming the same clip share one object through the
    // shared_ptr, and clips no state names are dropped when this function returns.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    if (auto it = j.find("clips"); it != j.end()) {
        if (!it->is_object())
            Log::Error("Anim", "{}.clips: expected an object of named clips; ignored", where);
        else
            for (const auto& [name, clip] : it->items())
                clips[name] = AnimationClip::FromJson(clip, fmt::format("{}.clips.{}", where, name));
    }

    if (const auto* states = arrayAt("states")) {
        for (size_t i = 0; i < states->size(); ++i) {
            const auto& s = (*states)[i];
            std::string at = fmt::format("{}.states[{}]", where, i);
            const std::string* name = s.is_object() ? StringAt(s, "name") : nullptr;
            if (!name) {
                Log::Error("Anim", "{}: a state needs a \"name\"; left out", at);
                continue;
            }
            std::shared_ptr<const AnimationClip> clip;
            // A string picks from the named clips; anything else is read as a clip written in
            // place. With no "clip" key the state gets a null clip without a message.
            if (auto cl = s.find("clip"); cl != s.end()) {
                if (cl->is_string()) {
                    auto found = clips.find(cl->get<std::string>());
                    if (found != clips.end())
                        clip = found->second;
                    else
                        Log::Error("Anim", "{}.clip: no clip named '{}'; the state holds its pose", at, cl->get<std::string>());
                } else {
                    clip = AnimationClip::FromJson(*cl, at + ".clip");
                }
            }
            AnimatorState* state = c->AddState(*name, clip, NumberOr(s, "speed", 1, at));
            // A repeated name loses its events too, so they are not added to the first state of
            // that name.
            if (!state) continue;
            if (auto ev = s.find("events"); ev != s.end()) {
                if (!ev->is_array()) {
                    Log::Error("Anim", "{}.events: expected an array; ignored", at);
                    continue;
                }
                for (size_t k = 0; k < ev->size(); ++k) {
                    const auto& e = (*ev)[k];
                    const std::string* evName = e.is_object() ? StringAt(e, "name") : nullptr;
                    auto time = e.is_object() ? e.find("time") : e.end();
                    float seconds = 0;
                    std::string range;
                    // The order of tests matters: a non-null evName proves e is an object, and
                    // time is dereferenced only after it is known to be found.
                    if (!evName || time == e.end() || !ReadNumber(*time, seconds, range)) {
                        Log::Error("Anim", "{}.events[{}]: needs a \"name\" and a numeric \"time\"; left out", at, k);
                        continue;
                    }
                    // The value is a fraction of one loop, not a clock time: 0.5 is halfway
                    // through, whatever the clip's length or speed.
                    state->events.push_back({seconds, *evName});
                }
            }
        }
    }

    // Must follow the states, or the name could not be found. If it is missing or unknown, the
    // first state remains the default.
    if (const std::string* def = StringAt(j, "defaultState")) c->SetDefaultState(*def);

    if (const auto* transitions = arrayAt("transitions")) {
        for (size_t i = 0; i < transitions->size(); ++i) {
            const auto& t = (*transitions)[i];
            std::string at = fmt::format("{}.transitions[{}]", where, i);
            const std::string* from = t.is_object() ? StringAt(t, "from") : nullptr;
            const std::string* to = t.is_object() ? StringAt(t, "to") : nullptr;
            if (!from || !to) {
                Log::Error("Anim", "{}: a transition needs \"from\" and \"to\"; left out", at);
                continue;
            }
            TransitionBuilder b = c->AddTransition(*from, *to);
            // Stays valid for the rest of this pass, since no transition is added until the next
            // one.
            AnimatorTransition* tr = b.Get();
            if (!tr) continue;
            // "exitTime" is read only when "hasExitTime" is true; on its own it has no effect.
            // With the flag but no value, the exit time is 1.
            if (BoolOr(t, "hasExitTime", false, at)) b.ExitTime(NumberOr(t, "exitTime", 1, at));
            b.Duration(NumberOr(t, "duration", tr->duration, at));
            b.Offset(NumberOr(t, "offset", 0, at));
            b.CanTransitionToSelf(BoolOr(t, "canTransitionToSelf", false, at));
            if (auto conds = t.find("conditions"); conds != t.end()) {
                if (!conds->is_array()) {
                    Log::Error("Anim", "{}.conditions: expected an array; the transition is never taken", at);
                    tr->valid = false;
                    continue;
                }
                for (size_t k = 0; k < conds->size(); ++k) {
                    const auto& cond = (*conds)[k];
                    const std::string* param = cond.is_object() ? StringAt(cond, "param") : nullptr;
                    // An omitted "mode" means If, which fits only bools and triggers. So {"param":
                    // "x"} on a float parameter is refused by When and disables the transition.
                    ConditionMode mode = ConditionMode::If;
                    const std::string* modeName = cond.is_object() ? StringAt(cond, "mode") : nullptr;
                    if (!param || (modeName && !Lookup(kModes, *modeName, mode))) {
                        Log::Error("Anim", "{}.conditions[{}]: needs a \"param\" and a known \"mode\"; the transition is never taken",
                                   at, k);
                        tr->valid = false;
                        // Goes on to the remaining conditions so that each bad one is logged in a
                        // single load.
                        continue;
                    }
                    b.When(*param, mode, NumberOr(cond, "threshold", 0, at));
                }
            }
            // Without this the transition would have nothing to wait for. Testing valid avoids a
            // second message when the conditions are empty only because they were refused.
            if (!tr->hasExitTime && tr->conditions.empty() && tr->valid) {
                Log::Error("Anim", "{}: a transition without conditions needs an exit time; never taken", at);
                tr->valid = false;
            }
        }
    }
    return c;
}

// Fetches and parses before returning, so the caller waits for the load. Each call builds a new
// controller; share the returned pointer to avoid parsing the same address again.
std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view address) {
    if (!Engine::Exists()) {
        Log::Error("Anim", "animator controller '{}' needs a running engine to load", address);
        return nullptr;
    }
    AssetStore& assets = Engine::Current().Assets();
    std::string err;
    auto json = assets.LoadNow<JsonAsset>(address, &err);
    if (!json) {
        Log::Error("Anim", "animator controller '{}' did not load: {}", address, err);
        // Every path after LoadNow releases the address once, the failed one included.
        assets.Release<JsonAsset>(address);
        return nullptr;
    }
    // Can be null when the JSON is not an object. The result is held in a local so that the
    // release below still happens, and parsing comes first because it reads json->data.
    auto controller = FromJson(json->data, std::string(address));
    // The parsed controller is all we keep; the JSON text can go.
    assets.Release<JsonAsset>(address);
    return controller;
}

}  // namespace eng
