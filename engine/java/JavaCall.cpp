/*
 * The untyped JNI steps behind Invoke: opening a local frame, finding the method, converting
 * strings and turning a Java exception into error text. Local references made here are not deleted
 * singly; they go when the caller's CallFrame pops.
 */
#include "engine/java/JavaCall.h"

#include "engine/java/JavaText.h"

namespace eng::java_detail {

namespace {

// Needs the exception cleared beforehand, since these JNI calls may not run with one pending. If
// toString itself throws, the default text is returned.
std::string ThrowableText(JNIEnv* env, jthrowable error) {
    std::string text = "unknown Java exception";
    jclass object = env->FindClass("java/lang/Object");
    jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (!env->ExceptionCheck() && described) text = ReadJavaString(env, described).value_or(text);
    }
    env->ExceptionClear();
    return text;
}

std::string Where(JNIEnv* env, const CallSite& site) {
    return ClassName(env, site.owner) + "." + std::string(site.method) + site.signature;
}

}  // namespace

CallFrame::CallFrame(std::string& error, int capacity) {
    if (!scope) {
        error = scope.Error();
        return;
    }
    if (scope.Env()->PushLocalFrame(capacity) != 0) {
        scope.Env()->ExceptionClear();
        error = "no room for a Java local frame";
        return;
    }
    // Set last, so the destructor pops just a frame that was really pushed.
    env = scope.Env();
}

CallFrame::~CallFrame() {
    // This frees the frame's local references, so results must be copied into C++ values first.
    if (env) env->PopLocalFrame(nullptr);
}

std::string ClassName(JNIEnv* env, jclass cls) {
    if (!cls) return "?";
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = classClass ? env->GetMethodID(classClass, "getName", "()Ljava/lang/String;") : nullptr;
    std::string name = "?";
    if (getName) {
        auto text = static_cast<jstring>(env->CallObjectMethod(cls, getName));
        if (!env->ExceptionCheck() && text) name = ReadJavaString(env, text).value_or(name);
    }
    env->ExceptionClear();
    return name;
}

jmethodID FindMethod(JNIEnv* env, const CallSite& site, std::string& error) {
    if (!site.owner) {
        env->ExceptionClear();
        error = "no class for " + std::string(site.method);
        return nullptr;
    }
    // A string_view need not end in a null character, which JNI requires.
    const std::string name(site.method);
    jmethodID id = site.target ? env->GetMethodID(site.owner, name.c_str(), site.signature.c_str())
                               : env->GetStaticMethodID(site.owner, name.c_str(), site.signature.c_str());
    if (id && !env->ExceptionCheck()) return id;
    env->ExceptionClear();  // NoSuchMethodError
    error = std::string("no ") + (site.target ? "method " : "static method ") + Where(env, site);
    return nullptr;
}

bool TakeException(JNIEnv* env, const CallSite& site, std::string& error) {
    if (!env->ExceptionCheck()) return false;
    // The reference must be fetched before the clear, and the clear must precede Where and
    // ThrowableText, which call into Java.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    error = Where(env, site) + " threw " + ThrowableText(env, thrown);
    return true;
}

// Uses UTF-16 because NewStringUTF expects Java's modified UTF-8. On failure the exception stays
// pending for Invoke to describe.
jstring NewJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string wide = Utf8ToUtf16(text);
    jstring made = env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
    if (env->ExceptionCheck()) return nullptr;
    return made;
}

// A null reference gives no value; a failed read gives an empty string.
JavaText ReadJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(wide.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::string();
    }
    return Utf16ToUtf8(wide);
}

}  // namespace eng::java_detail
