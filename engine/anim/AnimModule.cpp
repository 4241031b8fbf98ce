/*
 * Registers Animator under its template name, with a custom reader for "controller" and plain
 * member bindings for the other two fields.
 */
#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/ComponentRegistry.h"

namespace eng {

void RegisterAnim(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Custom("controller",
                [](Animator& a, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
                    if (j.is_string()) {
                        // Loaded in Awake, once every field of the template is in.
                        a.controllerAddress = j.get<std::string>();
                        return true;
                    }
                    if (j.is_object()) {
                        // The label names the place in later log messages; without a root object
                        // it becomes "template.controller".
                        std::string where = (ctx.root ? ctx.root->name() : std::string("template")) + ".controller";
                        // An inline controller is set at once, so Awake finds one present and
                        // skips loading by address.
                        a.SetController(AnimatorController::FromJson(j, where));
                        return true;
                    }
                    err = "expected a controller address or an inline controller object";
                    return false;
                })
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
}

}  // namespace eng
