/*
 * Looks Java classes up by name, keeps them through a global reference, and makes argument-free
 * static calls and static field reads on them. Find fills the reference that the other two methods
 * need; on a null class they answer an error before opening a call frame. Failures come back as
 * error text in the result, so callers test that and not the env.
 */
#include "engine/java/JavaClass.h"

#include <algorithm>

namespace eng {

JavaResult<JavaClass> JavaClass::Find(std::string_view name) {
    std::string slashed(name);
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    JavaResult<JavaClass> result;
    java_detail::CallFrame frame(result.error, 4);
    if (!frame) return result;
    JNIEnv* env = frame.Env();
    jclass local = env->FindClass(slashed.c_str());
    if (!local || env->ExceptionCheck()) {
        // A pending exception has to go before further JNI work, as few JNI functions may be
        // called while one is set.
        env->ExceptionClear();  // NoClassDefFoundError
        result.error = "no Java class " + slashed;
        return result;
    }
    result.value.ref = JavaObject::FromLocal(env, local);
    // The slashed form is kept: "com.a.B" is stored as "com/a/B".
    result.value.name = std::move(slashed);
    return result;
}

JavaResult<JavaObject> JavaClass::CallStaticObject(std::string_view method, std::string_view returnSignature) const {
    JavaResult<JavaObject> result;
    if (IsNull()) return JavaResult<JavaObject>::Fail("static call of " + std::string(method) + " on a missing class");
    java_detail::CallFrame frame(result.error, 4);
    if (!frame) return result;
    JNIEnv* env = frame.Env();
    // "Ljava/lang/String;" becomes "()Ljava/lang/String;", the empty parentheses meaning no
    // arguments.
    const std::string signature = "()" + std::string(returnSignature);
    const java_detail::CallSite site{nullptr, Get(), method, signature};
    jmethodID id = java_detail::FindMethod(env, site, result.error);
    if (!id) return result;
    jobject value = env->CallStaticObjectMethod(Get(), id);
    if (java_detail::TakeException(env, site, result.error)) return result;
    if (!value) return JavaResult<JavaObject>::Fail(name + "." + std::string(method) + signature + " answered null");
    result.value = JavaObject::FromLocal(env, value);
    return result;
}

JavaResult<JavaObject> JavaClass::GetStaticObjectField(std::string_view field, std::string_view signature) const {
    JavaResult<JavaObject> result;
    if (IsNull()) return JavaResult<JavaObject>::Fail("field " + std::string(field) + " of a missing class");
    java_detail::CallFrame frame(result.error, 4);
    if (!frame) return result;
    JNIEnv* env = frame.Env();
    // JNI wants NUL-terminated names, which a string_view does not promise, hence the copies.
    const std::string fieldName(field), sig(signature);
    jfieldID id = env->GetStaticFieldID(Get(), fieldName.c_str(), sig.c_str());
    if (!id || env->ExceptionCheck()) {
        env->ExceptionClear();  // NoSuchFieldError
        result.error = "no static field " + name + "." + fieldName + " " + sig;
        return result;
    }
    jobject value = env->GetStaticObjectField(Get(), id);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        result.error = "cannot read " + name + "." + fieldName;
        return result;
    }
    // Unlike a null answer from CallStaticObject, a field holding null is a success whose value is
    // a null JavaObject.
    result.value = JavaObject::FromLocal(env, value);
    return result;
}

}  // namespace eng
