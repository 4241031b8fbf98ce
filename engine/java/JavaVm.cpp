/*
 * Loads libjvm at run time, starts one VM on first demand and lends threads their JNI env. A
 * JavaEnvScope asks JavaVm::Get, which runs Start once and records the outcome in the shared
 * state; a failed start is remembered and not tried again. The class path therefore has to be set
 * before the first Get or scope. IsStarted and StartError read the state without starting
 * anything.
 */
#include "engine/java/JavaVm.h"

#include "engine/java/JavaMessages.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

constexpr const char* kTag = "java";

struct VmState {
    JavaVm* vm = nullptr;
    bool tried = false;
    std::string error;
    std::string classPath = JavaVm::DefaultClassPath();
};

VmState& State() {
    static VmState state;
    return state;
}

std::string JvmLibraryPath() {
    // An empty JAVA_HOME counts as unset. With /opt/jdk the path is /opt/jdk/lib/server/libjvm.so.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) return std::string(home) + "/lib/server/libjvm.so";
    return LANESPLIT_JVM_LIBRARY;
}

}  // namespace

std::string JavaVm::DefaultClassPath() { return LANESPLIT_JAVA_JAR; }

void JavaVm::SetClassPath(std::string path) {
    if (State().tried) {
        Log::Warning(kTag, "class path set after the VM was asked for; ignored: {}", path);
        return;
    }
    State().classPath = std::move(path);
}

bool JavaVm::IsStarted() { return State().vm != nullptr; }

const std::string& JavaVm::StartError() { return State().error; }

JavaVm* JavaVm::Get() {
    VmState& state = State();
    if (state.tried) return state.vm;
    // Set before the attempt, so after a failure later calls return null at once without logging
    // again.
    state.tried = true;
    auto* candidate = new JavaVm();
    if (!candidate->Start(state.error)) {
        delete candidate;
        Log::Error(kTag, "Java VM not started: {}", state.error);
        return nullptr;
    }
    state.vm = candidate;  // lives until exit, like the VM itself
    return state.vm;
}

bool JavaVm::Start(std::string& error) {
    const std::string& classPath = State().classPath;
    // A JVM accepts a missing jar silently and would fail much later, at the first class lookup,
    // so the path is checked here.
    if (!Files::Exists(classPath)) {
        error = "no jar at " + classPath;
        return false;
    }
    const std::string library = JvmLibraryPath();
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        const char* why = dlerror();
        error = "cannot load " + library + ": " + (why ? why : "unknown error");
        return false;
    }
    using CreateFn = jint(JNICALL*)(JavaVM**, void**, void*);
    // Found by name at run time, so the program needs no libjvm to link.
    auto create = reinterpret_cast<CreateFn>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) {
        error = library + " has no JNI_CreateJavaVM";
        return false;
    }

    std::vector<std::string> texts = {
        "-Djava.class.path=" + classPath,
        "-Xrs",  // the game keeps its signals
        "-Djava.awt.headless=true",
        "-Xms8m",
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
    };
#ifndef NDEBUG
    texts.push_back("-Xcheck:jni");
#endif
    std::vector<JavaVMOption> options(texts.size());
    // The options point into texts, so that vector and its strings must stay unchanged until
    // create returns.
    for (size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know fails the start instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JNIEnv* env = nullptr;
    const auto begin = std::chrono::steady_clock::now();
    // Creating the VM also attaches the calling thread, so env is usable right away and a later
    // scope on this thread finds it through GetEnv.
    const jint rc = create(&vm, reinterpret_cast<void**>(&env), &args);
    startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (rc != JNI_OK || !env) {
        error = "JNI_CreateJavaVM failed with code " + std::to_string(rc);
        vm = nullptr;
        return false;
    }
    // Without the native entry the VM still serves calls; only messages stay off.
    if (std::string why; !JavaMessages::RegisterNative(env, why)) Log::Error(kTag, "Java messages off: {}", why);
    Log::Info(kTag, "Java VM started in {:.1f} ms with {}", startMs, classPath);
    return true;
}

JavaEnvScope::JavaEnvScope() {
    JavaVm* java = JavaVm::Get();
    // The scope stays usable as an object but tests false; the start error is copied into its own
    // text.
    if (!java) {
        error = "Java VM not available: " + JavaVm::StartError();
        return;
    }
    JavaVM* vm = java->Vm();
    void* raw = nullptr;
    const jint rc = vm->GetEnv(&raw, JNI_VERSION_1_8);
    if (rc == JNI_OK) {
        env = static_cast<JNIEnv*>(raw);
        return;
    }
    if (rc == JNI_EDETACHED && vm->AttachCurrentThread(&raw, nullptr) == JNI_OK) {
        env = static_cast<JNIEnv*>(raw);
        // Marks that this scope did the attaching. A nested scope on the same thread gets JNI_OK
        // above and leaves the flag false, so the inner one cannot detach the thread under the
        // outer one.
        attached = true;
        return;
    }
    error = "no Java env for this thread (code " + std::to_string(rc) + ")";
}

JavaEnvScope::~JavaEnvScope() {
    // Detaching ends the thread's env and its local references, so neither may be used after the
    // scope.
    if (attached) JavaVm::Get()->Vm()->DetachCurrentThread();
}

}  // namespace eng
