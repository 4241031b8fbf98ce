#pragma once
// The process's Java VM. On desktop it is embedded: libjvm of the JDK found at build time
// ($JAVA_HOME overrides) is loaded and started on first use with the game's jar on its class
// path. HotSpot cannot make a second VM in one process, so it lives until exit. Nothing starts
// Java until a caller asks for it (channels other than the Java one never do).

#include <jni.h>

#include <string>

namespace eng {

// The engine's Java player class and its parts the Java side relies on.
struct JavaNames {
    static constexpr const char* kPlayerClass = "com/lanesplit/eng/GamePlayer";
    static constexpr const char* kActivityField = "currentActivity";
    static constexpr const char* kActivitySignature = "Lcom/lanesplit/eng/GameActivity;";
};

class JavaVm {
public:
    // The started VM; null, with the reason logged once, when it cannot start.
    static JavaVm* Get();
    static bool IsStarted();
    static const std::string& StartError();
    // The jar on the class path; only before the first Get().
    static void SetClassPath(std::string path);
    static std::string DefaultClassPath();

    JavaVM* Vm() const { return vm; }
    // Milliseconds JNI_CreateJavaVM took.
    double StartMilliseconds() const { return startMs; }

private:
    JavaVm() = default;
    bool Start(std::string& error);

    JavaVM* vm = nullptr;
    double startMs = 0;
};

// The calling thread's env for the scope of one call: attached for the call when the thread was not.
class JavaEnvScope {
public:
    JavaEnvScope();
    ~JavaEnvScope();
    JavaEnvScope(const JavaEnvScope&) = delete;
    JavaEnvScope& operator=(const JavaEnvScope&) = delete;

    JNIEnv* Env() const { return env; }
    explicit operator bool() const { return env != nullptr; }
    const std::string& Error() const { return error; }

private:
    JNIEnv* env = nullptr;
    bool attached = false;
    std::string error;
};

}  // namespace eng
