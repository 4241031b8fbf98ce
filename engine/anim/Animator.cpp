/*
 * Plays a controller's states on a transform hierarchy. Each frame Evaluate advances the
 * playheads, fires the events they passed, moves any fade along, looks for a transition to start
 * and writes the blended pose. Parameters set from outside are only read when transitions are
 * checked. Event handlers may call back into the animator, so every change of state or controller
 * raises serial, and the frame code compares it to notice that its playheads were replaced. Curve
 * targets are looked up once, on the first Evaluate after a controller is set.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

const char* ParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// More loops than this in one frame only happen after a stall; their events are skipped.
constexpr int kMaxEventLoops = 64;

}  // namespace

void Animator::Awake() {
    // A controller that is already set, for instance inline from the template, wins over the
    // address.
    if (!controller && !controllerAddress.empty()) LoadController(controllerAddress);
}

// Each enable restarts at the default state; parameters keep their values.
void Animator::OnEnable() { ResetPlayback(); }

void Animator::Update() { Evaluate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    // Events added in code belong to the old controller's states and go with it, while named
    // handlers stay and serve the new one.
    events.clear();
    // Makes the next Evaluate look up the curve targets again.
    bound = false;
    ++serial;
    if (controller) {
        events.resize(controller->States().size());
        // The callback stays empty here; FireEvents looks the name up when the event is due, so
        // handlers can be registered later.
        for (size_t s = 0; s < events.size(); ++s)
            for (const AnimatorEvent& e : controller->States()[s].events) events[s].push_back({e.time, e.name, nullptr});
        for (auto& list : events)
            std::stable_sort(list.begin(), list.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    ResetParameters();
    ResetPlayback();
}

bool Animator::LoadController(std::string_view address) {
    auto c = AnimatorController::Load(address);
    // A failed load leaves the present controller running.
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

void Animator::ResetParameters() {
    params.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->Parameters()) {
        // Each default is stored in all three forms, so 2.6 gives f 2.6, i 3 and b true. The order
        // matches the controller's parameter list, because both are read with the same index.
        ParamValue v;
        v.f = p.defaultValue;
        v.i = int(std::lround(p.defaultValue));
        v.b = p.defaultValue != 0;
        params.push_back(v);
    }
}

void Animator::ResetPlayback() {
    current = Playhead{};
    next = Playhead{};
    inTransition = false;
    transitionTime = transitionDuration = 0;
    if (controller) current.state = controller->DefaultState();
    // Tells a running FireEvents or Evaluate that its playhead is no longer the current one.
    ++serial;
}

void Animator::Warn(std::string_view key, const std::string& text) const {
    // Each key is logged once, which keeps a call made every frame from flooding the log.
    // Parameter and state names share this list, so a name reported as one is silent as the other.
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.emplace_back(key);
    Log::Warning("Anim", "Animator on '{}': {}", gameObject().name(), text);
}

// --- parameters --------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, AnimatorParameterType wanted, const char* op) const {
    // Returns the index into params, or -1 after a warning when the name is unknown or the type
    // does not fit.
    int p = controller ? controller->FindParameter(name) : -1;
    if (p < 0) {
        Warn(name, fmt::format("no parameter '{}'", name));
        return -1;
    }
    AnimatorParameterType type = controller->Parameters()[size_t(p)].type;
    // Bool calls also accept a trigger, so GetBool can tell whether one is still pending; the
    // reverse is refused.
    bool fits = type == wanted || (wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger);
    if (!fits) {
        Warn(name, fmt::format("{} on '{}', which is a {}", op, name, ParameterTypeName(type)));
        return -1;
    }
    return p;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int p = Parameter(name, AnimatorParameterType::Float, "SetFloat"); p >= 0) params[size_t(p)].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int p = Parameter(name, AnimatorParameterType::Int, "SetInteger"); p >= 0) params[size_t(p)].i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Parameter(name, AnimatorParameterType::Bool, "SetBool"); p >= 0) params[size_t(p)].b = value;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set across frames until a transition that tests it is taken or something
    // resets it.
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) params[size_t(p)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) params[size_t(p)].b = false;
}

float Animator::GetFloat(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return p >= 0 ? params[size_t(p)].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return p >= 0 ? params[size_t(p)].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return p >= 0 && params[size_t(p)].b;
}

bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

// --- states ------------------------------------------------------------------------------------

float Animator::StateLength(int index) const {
    const AnimatorState& s = StateAt(index);
    // A state without a clip, or with an empty one, counts as one second long, so dividing by the
    // length is always possible.
    return s.clip && s.clip->Length() > 0 ? s.clip->Length() : 1.0f;
}

bool Animator::StateLoops(int index) const {
    const AnimatorState& s = StateAt(index);
    return s.clip && s.clip->Loop();
}

bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state) >= 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
    int s = controller ? controller->FindState(state) : -1;
    if (s < 0) {
        Warn(state, fmt::format("Play: no state '{}'", state));
        return;
    }
    // Restarts the state even if it is already playing, and drops any fade.
    current = Playhead{};
    current.state = s;
    // Playheads count seconds: 0.5 in a 2 second clip starts at 1.
    current.time = normalizedTime * StateLength(s);
    // An empty range, so no exit point counts as passed before the first step.
    current.lastFrom = current.lastTo = normalizedTime;
    inTransition = false;
    ++serial;
}

void Animator::CrossFade(std::string_view state, float duration, float normalizedOffset) {
    int s = controller ? controller->FindState(state) : -1;
    if (s < 0) {
        Warn(state, fmt::format("CrossFade: no state '{}'", state));
        return;
    }
    StartTransition(s, duration, normalizedOffset);
}

void Animator::StartTransition(int to, float duration, float offset) {
    if (inTransition) {
        // A new fade mid-fade starts from whichever side weighs more.
        if (TransitionProgress() >= 0.5f) current = next;
        inTransition = false;
    }
    Playhead p;
    p.state = to;
    p.time = offset * StateLength(to);
    p.lastFrom = p.lastTo = offset;
    ++serial;
    // Without a duration this is a hard cut, which also avoids dividing by zero in the progress.
    if (duration <= 0) {
        current = p;
        return;
    }
    next = p;
    inTransition = true;
    transitionTime = 0;
    transitionDuration = duration;
}

float Animator::TransitionProgress() const {
    if (!inTransition || transitionDuration <= 0) return 0;
    return std::clamp(transitionTime / transitionDuration, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!controller || current.state < 0) return info;
    const AnimatorState& s = StateAt(current.state);
    info.name = s.name;
    info.length = StateLength(current.state);
    // Not wrapped for loops: two and a half rounds read as 2.5.
    info.normalizedTime = current.time / info.length;
    info.speed = s.speed;
    info.loop = StateLoops(current.state);
    return info;
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    AnimatorStateInfo info;
    if (!controller || !inTransition) return info;
    const AnimatorState& s = StateAt(next.state);
    info.name = s.name;
    info.length = StateLength(next.state);
    info.normalizedTime = next.time / info.length;
    info.speed = s.speed;
    info.loop = StateLoops(next.state);
    return info;
}

// --- events ------------------------------------------------------------------------------------

void Animator::SetEventHandler(std::string name, std::function<void()> fn) { handlers[std::move(name)] = std::move(fn); }

void Animator::AddEvent(std::string_view state, float normalizedTime, std::function<void()> fn) {
    int s = controller ? controller->FindState(state) : -1;
    if (s < 0) {
        Warn(state, fmt::format("AddEvent: no state '{}'", state));
        return;
    }
    // States may have been added to the controller since SetController sized this list.
    if (events.size() < controller->States().size()) events.resize(controller->States().size());
    auto& list = events[size_t(s)];
    // Keeps the list sorted by time, with a new event after those at the same time.
    auto at = std::upper_bound(list.begin(), list.end(), normalizedTime,
                               [](float t, const Event& e) { return t < e.time; });
    list.insert(at, Event{normalizedTime, {}, std::move(fn)});
}

void Animator::FireEvents(const Playhead& p, float from, float to) {
    // Playing backwards fires nothing.
    if (to < from || size_t(p.state) >= events.size() || events[size_t(p.state)].empty()) return;
    const uint32_t start = serial;
    const int state = p.state;
    const bool inclusive = p.fresh;
    // The start is excluded because the previous step already covered it. A fresh playhead has no
    // previous step, so an event exactly at its start still fires.
    auto due = [&](float t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    auto fire = [&](size_t i) {
        // A copy, so a handler that swaps the controller cannot pull the callback from under itself.
        const Event& e = events[size_t(state)][i];
        std::function<void()> fn = e.fn;
        if (!fn) {
            auto h = handlers.find(e.name);
            if (h != handlers.end()) fn = h->second;
        }
        if (fn) fn();
        // Checked before the event list is touched again, since the handler may have replaced it.
        return serial == start;  // false: a handler moved the animator elsewhere
    };
    if (StateLoops(state)) {
        // Times count whole loops, so each event is tested once per loop. From 0.9 to 2.1, an
        // event at 0.5 is due only at 1.5, while one at 0 is due at 1 and at 2.
        float k0 = std::floor(from);
        int loops = int(std::floor(to) - k0);
        // A jump from 0 to 100 starts at loop 36 instead.
        if (loops > kMaxEventLoops) k0 = std::floor(to) - kMaxEventLoops;
        for (float k = k0; k <= std::floor(to); k += 1) {
            for (size_t i = 0; i < events[size_t(state)].size(); ++i)
                if (due(k + events[size_t(state)][i].time) && !fire(i)) return;
        }
    } else {
        for (size_t i = 0; i < events[size_t(state)].size(); ++i)
            if (due(events[size_t(state)][i].time) && !fire(i)) return;
    }
}

// --- the frame ---------------------------------------------------------------------------------

void Animator::Advance(Playhead& p, float step) {
    const float length = StateLength(p.state);
    const float from = p.time / length;
    p.time += step * StateAt(p.state).speed;
    const float to = p.time / length;
    p.lastFrom = from;
    p.lastTo = to;
    // A handler may call Play and overwrite p, so events work on a copy. The fresh mark is cleared
    // before they fire, or it would be wiped from the playhead the handler just set up.
    Playhead copy = p;
    p.fresh = false;
    FireEvents(copy, from, to);
}

void Animator::Evaluate(float dt) {
    if (!controller || current.state < 0) return;
    if (!bound) Bind();
    const float step = dt * speed;
    // If a handler moves the animator, serial differs and the remaining steps are skipped for this
    // frame, so a newly started state is not advanced or left at once.
    const uint32_t start = serial;
    Advance(current, step);
    if (serial == start && inTransition) {
        Advance(next, step);
        if (serial == start) {
            // The absolute step lets a fade finish at negative speed too. With steps of 0.1 and a
            // duration of 0.25, the third frame completes it.
            transitionTime += std::abs(step);
            if (transitionTime >= transitionDuration) {
                current = next;
                inTransition = false;
            }
        }
    }
    // No transition starts during a fade, but one may start in the frame that ends it.
    if (serial == start && !inTransition) CheckTransitions();
    ApplyPose();
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = params[size_t(c.parameter)];
        bool isInt = controller->Parameters()[size_t(c.parameter)].type == AnimatorParameterType::Int;
        float number = isInt ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = number > c.threshold; break;
            case ConditionMode::Less: ok = number < c.threshold; break;
            // Compares whole numbers, with the threshold rounded to the nearest one.
            case ConditionMode::Equals: ok = v.i == int(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: ok = v.i != int(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& t) const {
    if (StateLoops(current.state) && t.exitTime < 1) {
        // A looping state offers the exit once per loop, as its time passes that point.
        float at = std::floor(current.lastTo - t.exitTime) + t.exitTime;
        return at >= 0 && at > current.lastFrom && at <= current.lastTo;
    }
    return current.lastTo >= t.exitTime;
}

void Animator::CheckTransitions() {
    const auto& all = controller->Transitions();
    // The first pass takes transitions from any state, the second those from the current state, so
    // the former win. Within a pass the controller's order decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : all) {
            bool anyState = t.from < 0;
            if (!t.valid || anyState != (pass == 0)) continue;
            if (!anyState && t.from != current.state) continue;
            if (anyState && t.to == current.state && !t.canTransitionToSelf) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
            if (!ConditionsHold(t) || (t.hasExitTime && !ExitReached(t))) continue;
            // Only the transition taken uses up its triggers; those of rejected ones stay set.
            for (const AnimatorCondition& c : t.conditions)
                if (controller->Parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
                    params[size_t(c.parameter)].b = false;
            StartTransition(t.to, t.duration, t.offset);
            return;
        }
    }
}

// --- the pose ----------------------------------------------------------------------------------

void Animator::Bind() {
    bound = true;
    slots.clear();
    stateSlots.assign(controller->States().size(), {});
    Transform& root = transform();
    for (size_t s = 0; s < controller->States().size(); ++s) {
        const AnimatorState& state = controller->States()[s];
        if (!state.clip) continue;
        for (const ClipCurve& curve : state.clip->Curves()) {
            // Paths are resolved once, so children must exist by the first Evaluate after the
            // controller is set.
            Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
            int index = -1;
            if (!target) {
                Warn("path:" + curve.path, fmt::format("no child '{}' for state '{}'; that curve is skipped", curve.path, state.name));
            } else {
                for (size_t i = 0; i < slots.size(); ++i)
                    if (slots[i].transform.Get() == target && slots[i].property == curve.property) index = int(i);
                if (index < 0) {
                    Slot slot;
                    slot.transform = target;
                    slot.property = curve.property;
                    // The values found at binding serve as the rest pose, used in a fade when only
                    // one side drives this slot.
                    slot.rest = curve.property == ClipProperty::Position ? target->localPosition() : target->localScale();
                    slot.restRotation = target->localRotation();
                    slots.push_back(slot);
                    index = int(slots.size()) - 1;
                }
            }
            // Pushed even as -1, to keep this list parallel to the clip's curves.
            stateSlots[s].push_back(index);
        }
    }
    poseA.assign(slots.size(), Vec3(0));
    poseB.assign(slots.size(), Vec3(0));
    touchedA.assign(slots.size(), 0);
    touchedB.assign(slots.size(), 0);
}

void Animator::Sample(const Playhead& p, std::vector<Vec3>& pose, std::vector<uint8_t>& touched) {
    // Old pose values are not cleared, so only slots marked as touched may be read.
    std::fill(touched.begin(), touched.end(), uint8_t(0));
    const AnimatorState& state = StateAt(p.state);
    // A state added to the controller after binding has no slots until Rebind.
    if (!state.clip || size_t(p.state) >= stateSlots.size()) return;
    const float length = StateLength(p.state);
    float t = p.time;
    if (state.clip->Loop()) {
        t = std::fmod(t, length);
        // fmod keeps the sign: -0.25 in a 1 second clip becomes 0.75.
        if (t < 0) t += length;
    } else {
        t = std::clamp(t, 0.0f, length);
    }
    const auto& curves = state.clip->Curves();
    const auto& map = stateSlots[size_t(p.state)];
    for (size_t i = 0; i < curves.size() && i < map.size(); ++i) {
        if (map[i] < 0) continue;
        pose[size_t(map[i])] = curves[i].curve.Sample(t);
        touched[size_t(map[i])] = 1;
    }
}

void Animator::ApplyPose() {
    if (slots.empty()) return;
    Sample(current, poseA, touchedA);
    const float w = TransitionProgress();
    if (inTransition) Sample(next, poseB, touchedB);
    for (size_t i = 0; i < slots.size(); ++i) {
        bool a = touchedA[i] != 0;
        bool b = inTransition && touchedB[i] != 0;
        // A slot that neither state drives keeps whatever value its transform has.
        if (!a && !b) continue;
        Slot& slot = slots[i];
        Transform* t = slot.transform.Get();
        if (!t) continue;
        if (slot.property == ClipProperty::Rotation) {
            Quat qa = a ? math::Euler(poseA[i]) : slot.restRotation;
            Quat q = qa;
            // Angles become quaternions before blending, so the fade turns along an arc instead of
            // mixing Euler angles.
            if (inTransition) q = glm::slerp(qa, b ? math::Euler(poseB[i]) : slot.restRotation, w);
            t->SetLocalRotation(q);
        } else {
            Vec3 va = a ? poseA[i] : slot.rest;
            // With a scale of 2 from the current state, a rest scale of 1 and w at 0.25, a
            // side-less blend gives 1.75.
            Vec3 v = inTransition ? glm::mix(va, b ? poseB[i] : slot.rest, w) : va;
            if (slot.property == ClipProperty::Position)
                t->SetLocalPosition(v);
            else
                t->SetLocalScale(v);
        }
    }
}

}  // namespace eng
