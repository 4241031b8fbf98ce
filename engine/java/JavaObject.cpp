/*
 * Turns a JNI local reference into a shared global one; the last copy may die on any thread, so
 * the deleter gets its own env.
 */
#include "engine/java/JavaObject.h"

namespace eng {

JavaObject JavaObject::FromLocal(JNIEnv* env, jobject local) {
    JavaObject object;
    if (!local) return object;
    jobject global = env->NewGlobalRef(local);
    if (!global) return object;
    object.ref = std::shared_ptr<_jobject>(global, [](jobject held) {
        JavaEnvScope scope;
        if (scope) scope.Env()->DeleteGlobalRef(held);
    });
    return object;
}

}  // namespace eng
