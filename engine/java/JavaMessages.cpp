/*
 * Carries messages from Java threads to game components through one process-wide queue. The native
 * entry converts its three strings and posts them; the hook added by Install later takes the whole
 * backlog and calls the matching handlers. The mutex guards the vectors but is not held while
 * handlers run. RegisterNative must succeed before Java can reach the queue, while Post also works
 * from C++.
 */
#include "engine/java/JavaMessages.h"

#include "engine/core/Engine.h"
#include "engine/java/JavaCall.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <mutex>
#include <vector>

namespace eng {

namespace {

constexpr const char* kTag = "java";

struct Message {
    std::string object, method, text;
};

struct Queue {
    std::mutex lock;
    std::vector<Message> pending;
    std::vector<Message> delivering;  // kept to reuse its storage
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// A string that cannot be read becomes empty text, so the message is still queued.
std::string Text(JNIEnv* env, jstring value) { return java_detail::ReadJavaString(env, value).value_or(std::string()); }

void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    JavaMessages::Post(Text(env, object), Text(env, method), Text(env, text));
}

}  // namespace

void JavaMessages::Post(std::string object, std::string method, std::string text) {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    q.pending.push_back({std::move(object), std::move(method), std::move(text)});
}

size_t JavaMessages::Pending() {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    return q.pending.size();
}

void JavaMessages::Clear() {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    // A batch already taken by Deliver is out of reach here and still goes out.
    q.pending.clear();
}

void JavaMessages::Deliver(const ComponentRegistry& registry) {
    Queue& q = TheQueue();
    std::vector<Message> batch;
    {
        // The lock covers just the swap: a handler that posts would otherwise lock the same
        // non-recursive mutex twice.
        std::lock_guard guard(q.lock);
        if (q.pending.empty()) return;
        // The first swap fetches the spare storage, the second trades it for the waiting messages,
        // so new posts fill a vector that already has capacity.
        batch.swap(q.delivering);
        batch.swap(q.pending);
    }
    // Runs of messages go to one object: it is looked up once per run (destruction is deferred
    // to the frame's end, so the pointer holds for the whole delivery).
    const std::string* lastName = nullptr;
    GameObject* target = nullptr;
    for (const Message& m : batch) {
        // The name pointer stays valid because batch does not change during the loop. Objects A,
        // A, B, A cost three lookups; a failed lookup is also kept for its run.
        if (!lastName || *lastName != m.object) {
            target = GameObject::Find(m.object);
            lastName = &m.object;
        }
        if (!target) {
            Log::Warning(kTag, "message {} for an unknown object '{}' dropped", m.method, m.object);
            continue;
        }
        bool handled = false;
        // Index loop: a handler may add components to its own object.
        for (size_t i = 0; i < target->Components().size(); ++i) {
            // Fetched anew on each pass, since adding a component may move the list's storage. One
            // appended by a handler is reached by this loop too.
            Component* component = target->Components()[i].get();
            const ComponentType* type = registry.Find(component->TypeName());
            const MessageHandler* handler = type ? type->FindMessage(m.method) : nullptr;
            if (!handler) continue;
            (*handler)(*component, m.text);
            handled = true;
        }
        if (!handled) Log::Warning(kTag, "no component of '{}' takes message {}", m.object, m.method);
    }
    // Clearing destroys the texts but keeps the capacity, and the swap below hands it back if it
    // beats the current spare.
    batch.clear();
    std::lock_guard guard(q.lock);
    if (q.delivering.capacity() < batch.capacity()) q.delivering.swap(batch);
}

bool JavaMessages::RegisterNative(JNIEnv* env, std::string& error) {
    jclass player = env->FindClass(JavaNames::kPlayerClass);
    if (!player || env->ExceptionCheck()) {
        env->ExceptionClear();
        error = std::string("no Java class ") + JavaNames::kPlayerClass;
        return false;
    }
    // The signature, three strings and no result, must match the parameters of SendMessageNative
    // after its env and class.
    JNINativeMethod method{const_cast<char*>("SendMessage"),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                           reinterpret_cast<void*>(&SendMessageNative)};
    const bool ok = env->RegisterNatives(player, &method, 1) == 0 && !env->ExceptionCheck();
    env->ExceptionClear();
    env->DeleteLocalRef(player);
    if (!ok) error = std::string("cannot bind ") + JavaNames::kPlayerClass + ".SendMessage";
    return ok;
}

void JavaMessages::Install(Engine& engine) {
    // The hook keeps a reference, so the engine must outlive it.
    engine.AddHook(FramePhase::Deliver, [&engine] { Deliver(engine.Registry()); });
}

}  // namespace eng
