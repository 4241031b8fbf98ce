#pragma once
// The typed call underneath JavaObject and JavaClass: the signature comes from the C++ types
// (text, optional text, int32, bool arguments; void, bool and text results; anything else fails to
// compile), each call runs in its own local frame, and every JNI step is checked, so no exception
// stays pending and no C++ exception leaves.

#include "engine/java/JavaResult.h"
#include "engine/java/JavaVm.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng::java_detail {

template <class>
inline constexpr bool kUnsupported = false;

// Pushes the call's local frame and pops it at the end; errors land in the result's text.
class CallFrame {
public:
    CallFrame(std::string& error, int capacity);
    ~CallFrame();
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    explicit operator bool() const { return env != nullptr; }
    JNIEnv* Env() const { return env; }

private:
    JavaEnvScope scope;
    JNIEnv* env = nullptr;
};

struct CallSite {
    jobject target;   // null for a static call
    jclass owner;
    std::string_view method;
    const std::string& signature;
};

jmethodID FindMethod(JNIEnv* env, const CallSite& site, std::string& error);
// True when an exception was pending; it is cleared and described in error.
bool TakeException(JNIEnv* env, const CallSite& site, std::string& error);
std::string ClassName(JNIEnv* env, jclass cls);
jstring NewJavaString(JNIEnv* env, std::string_view text);
JavaText ReadJavaString(JNIEnv* env, jstring text);

template <class T>
struct Arg {
    static_assert(kUnsupported<T>, "Java calls take std::string, const char*, JavaText, int32_t or bool");
};
template <>
struct Arg<std::string> {
    static constexpr std::string_view sig = "Ljava/lang/String;";
    static bool Put(JNIEnv* env, const std::string& v, jvalue& out) { return (out.l = NewJavaString(env, v)) != nullptr; }
};
template <>
struct Arg<std::string_view> {
    static constexpr std::string_view sig = "Ljava/lang/String;";
    static bool Put(JNIEnv* env, std::string_view v, jvalue& out) { return (out.l = NewJavaString(env, v)) != nullptr; }
};
template <>
struct Arg<const char*> {
    static constexpr std::string_view sig = "Ljava/lang/String;";
    static bool Put(JNIEnv* env, const char* v, jvalue& out) {
        out.l = nullptr;
        return !v || (out.l = NewJavaString(env, v)) != nullptr;
    }
};
template <>
struct Arg<JavaText> {
    static constexpr std::string_view sig = "Ljava/lang/String;";
    static bool Put(JNIEnv* env, const JavaText& v, jvalue& out) {
        out.l = nullptr;
        return !v || (out.l = NewJavaString(env, *v)) != nullptr;
    }
};
template <>
struct Arg<int32_t> {
    static constexpr std::string_view sig = "I";
    static bool Put(JNIEnv*, int32_t v, jvalue& out) {
        out.i = v;
        return true;
    }
};
template <>
struct Arg<bool> {
    static constexpr std::string_view sig = "Z";
    static bool Put(JNIEnv*, bool v, jvalue& out) {
        out.z = v ? JNI_TRUE : JNI_FALSE;
        return true;
    }
};

// String literals arrive as char arrays.
template <class T>
using ArgType = std::conditional_t<std::is_same_v<std::decay_t<T>, char*>, const char*, std::decay_t<T>>;

template <class R>
struct Ret {
    static_assert(kUnsupported<R>, "Java calls answer void, bool or JavaText");
};
template <>
struct Ret<void> {
    static constexpr std::string_view sig = "V";
    static void Call(JNIEnv* env, const CallSite& s, jmethodID id, const jvalue* a, JavaResult<void>& r) {
        s.target ? env->CallVoidMethodA(s.target, id, a) : env->CallStaticVoidMethodA(s.owner, id, a);
        TakeException(env, s, r.error);
    }
};
template <>
struct Ret<bool> {
    static constexpr std::string_view sig = "Z";
    static void Call(JNIEnv* env, const CallSite& s, jmethodID id, const jvalue* a, JavaResult<bool>& r) {
        const jboolean v = s.target ? env->CallBooleanMethodA(s.target, id, a) : env->CallStaticBooleanMethodA(s.owner, id, a);
        if (!TakeException(env, s, r.error)) r.value = v == JNI_TRUE;
    }
};
template <>
struct Ret<JavaText> {
    static constexpr std::string_view sig = "Ljava/lang/String;";
    static void Call(JNIEnv* env, const CallSite& s, jmethodID id, const jvalue* a, JavaResult<JavaText>& r) {
        jobject v = s.target ? env->CallObjectMethodA(s.target, id, a) : env->CallStaticObjectMethodA(s.owner, id, a);
        if (!TakeException(env, s, r.error)) r.value = ReadJavaString(env, static_cast<jstring>(v));
    }
};

template <class R, class... A>
const std::string& Signature() {
    static const std::string sig = [] {
        std::string s = "(";
        ((s += Arg<A>::sig), ...);
        s += ")";
        s += Ret<R>::sig;
        return s;
    }();
    return sig;
}

// target null: a static call on owner; otherwise an instance call (owner found from the target).
template <class R, class... A>
JavaResult<R> Invoke(jobject target, jclass owner, std::string_view method, const A&... a) {
    JavaResult<R> result;
    // Two references per text argument at most (the string and a pending exception).
    CallFrame frame(result.error, 8 + 2 * static_cast<int>(sizeof...(A)));
    if (!frame) return result;
    JNIEnv* env = frame.Env();
    if (target) owner = env->GetObjectClass(target);
    const CallSite site{target, owner, method, Signature<R, ArgType<A>...>()};
    jmethodID id = FindMethod(env, site, result.error);
    if (!id) return result;
    jvalue args[sizeof...(A) + 1] = {};
    size_t i = 0;
    const bool ready = (Arg<ArgType<A>>::Put(env, a, args[i++]) && ... && true);
    if (!ready) {
        if (!TakeException(env, site, result.error)) result.error = "cannot make a Java string for " + std::string(method);
        return result;
    }
    Ret<R>::Call(env, site, id, args, result);
    return result;
}

}  // namespace eng::java_detail
