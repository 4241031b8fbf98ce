#pragma once
// The shared description an Animator plays: parameters, states (each with a clip, a speed and
// named events at normalized times) and transitions. Built in code or read from JSON:
//
//   {"parameters": [{"name": "throttle", "type": "bool"}, {"name": "brake", "type": "trigger"}],
//    "defaultState": "Idle",
//    "clips": {"Wave": {"length": 1, "loop": true, "curves": [...]}},
//    "states": [{"name": "Idle", "clip": "Wave"},
//               {"name": "Brake", "clip": {"length": 0.4, "curves": [...]}, "speed": 1.5,
//                "events": [{"time": 0.5, "name": "Squeal"}]}],
//    "transitions": [{"from": "*", "to": "Brake", "conditions": [{"param": "brake"}], "duration": 0.1},
//                    {"from": "Brake", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
//
// "from": "*" is any state. Condition modes: "if" / "ifNot" (bools and triggers, "if" when
// left out), "greater" / "less" (numbers), "equals" / "notEqual" (integers) against
// "threshold". Durations are seconds; exit times and offsets are normalized state times.

#include "engine/anim/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorEvent {
    float time = 0;  // normalized within one loop of the state
    std::string name;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: holds the pose, one second long
    float speed = 1;
    std::vector<AnimatorEvent> events;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    float offset = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
    bool valid = true;                 // false after a bad condition: never taken
};

class AnimatorController {
public:
    class TransitionBuilder {
    public:
        TransitionBuilder& When(std::string_view parameter, ConditionMode mode = ConditionMode::If, float threshold = 0);
        TransitionBuilder& ExitTime(float normalized);
        TransitionBuilder& Duration(float seconds);
        TransitionBuilder& Offset(float normalized);
        TransitionBuilder& CanTransitionToSelf(bool value = true);

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController* c, int i) : controller(c), index(i) {}
        AnimatorTransition* Get() const;
        AnimatorController* controller;
        int index;  // -1: the transition was refused
    };

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    // The first state added is the default until SetDefaultState. A repeated name is refused.
    AnimatorState* AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    AnimatorController& AddEvent(std::string_view state, float normalizedTime, std::string name);
    // from "*" is any state; unknown states are logged and the transition refused.
    TransitionBuilder AddTransition(std::string_view from, std::string_view to);
    bool SetDefaultState(std::string_view state);

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int DefaultState() const { return defaultState; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    const std::string& Source() const { return source; }

    // Reads the format above; anything malformed is logged with its place and left out. Null
    // only when the description is not an object at all.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string source);
    // Reads the JSON asset at an address ("anim/RightHand"); null with a log line on failure.
    static std::shared_ptr<AnimatorController> Load(std::string_view address);

private:
    std::string source = "code";
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = -1;
};

}  // namespace eng
