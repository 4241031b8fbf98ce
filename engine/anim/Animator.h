#pragma once
// Plays an AnimatorController on this object and its children: one current state, optionally
// cross-fading into a next one, driving the local position, rotation and scale its clips name.
// Each Update it advances the states (scaled or real time, times speed), fires state events,
// follows transitions and writes the blended pose. Transforms no current clip animates are left
// alone; a transform only one side of a cross-fade animates blends with its pose at binding.
//
//   animator->SetBool("throttle", true);
//   animator->SetTrigger("brake");
//   animator->CrossFade("Attack_01", 0.3f);
//   if (animator->GetCurrentStateInfo().IsName("Throttle")) animator->Play("Throttle", 0);

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ComponentRegistry;
class Transform;

struct AnimatorStateInfo {
    std::string_view name;     // empty when nothing plays
    float normalizedTime = 0;  // counts on past 1: the integer part is the loops done
    float length = 0;          // seconds of one loop at speed 1
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
public:
    // Multiplies every state's speed; 0 freezes the pose.
    float speed = 1;
    // Real time instead of game time (plays while the time scale is 0).
    bool unscaledTime = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Starts over in the controller's default state with its parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Loads the controller asset at address now; false (with a log line) when it fails.
    bool LoadController(std::string_view address);
    const AnimatorController* Controller() const { return controller.get(); }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at a normalized time, ending any cross-fade.
    void Play(std::string_view state, float normalizedTime = 0);
    // Blends from what plays now into state over duration seconds, starting it at an offset.
    void CrossFade(std::string_view state, float duration, float normalizedOffset = 0);
    bool HasState(std::string_view state) const;
    AnimatorStateInfo GetCurrentStateInfo() const;
    AnimatorStateInfo GetNextStateInfo() const;  // empty unless in a cross-fade
    bool IsInTransition() const { return inTransition; }
    // 0..1 through the running cross-fade.
    float TransitionProgress() const;

    // Handles the controller's named events (as "events" in its states).
    void SetEventHandler(std::string name, std::function<void()> fn);
    // A callback at a normalized time of a state, once per loop.
    void AddEvent(std::string_view state, float normalizedTime, std::function<void()> fn);

    // Advances by dt seconds (before speed) and writes the pose; Update calls it.
    void Evaluate(float dt);
    // Finds the animated children again (after the hierarchy changed).
    void Rebind() { bound = false; }

private:
    friend void RegisterAnim(ComponentRegistry& registry);

    struct Playhead {
        int state = -1;
        float time = 0;                 // seconds into the state, loops included
        float lastFrom = 0, lastTo = 0;  // normalized span of the last advance
        bool fresh = true;              // just entered: an event at the entry time still fires
    };
    struct Slot {
        Ref<Transform> transform;
        ClipProperty property = ClipProperty::Position;
        Vec3 rest{0, 0, 0};
        Quat restRotation{1, 0, 0, 0};
    };
    struct Event {
        float time = 0;
        std::string name;            // a controller event: dispatched to its handler
        std::function<void()> fn;    // an event added in code
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    const AnimatorState& StateAt(int index) const { return controller->States()[size_t(index)]; }
    float StateLength(int index) const;
    bool StateLoops(int index) const;
    int Parameter(std::string_view name, AnimatorParameterType wanted, const char* op) const;
    void ResetPlayback();
    void ResetParameters();
    void Bind();
    void Advance(Playhead& p, float step);
    void FireEvents(const Playhead& p, float from, float to);
    void CheckTransitions();
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t) const;
    void StartTransition(int to, float duration, float offset);
    void Sample(const Playhead& p, std::vector<Vec3>& pose, std::vector<uint8_t>& touched);
    void ApplyPose();
    void Warn(std::string_view key, const std::string& text) const;

    std::string controllerAddress;  // from the template; loaded in Awake
    std::shared_ptr<const AnimatorController> controller;
    std::vector<ParamValue> params;
    std::vector<std::vector<Event>> events;  // by state, sorted by time
    std::map<std::string, std::function<void()>, std::less<>> handlers;

    Playhead current, next;
    bool inTransition = false;
    float transitionTime = 0, transitionDuration = 0;
    uint32_t serial = 0;  // bumped by every jump, so event dispatch notices a handler's Play

    bool bound = false;
    std::vector<Slot> slots;
    std::vector<std::vector<int>> stateSlots;  // by state, by clip curve: slot index or -1
    std::vector<Vec3> poseA, poseB;
    std::vector<uint8_t> touchedA, touchedB;
    mutable std::vector<std::string> warned;  // each problem is logged once
};

}  // namespace eng
