#pragma once
// Messages from the Java side: the native entry of the player class only copies
// (object, method, text) into a locked queue, from any thread; the Deliver phase hands them, in
// order, to the components of the named object whose type registered that method by name.
// Messages sent while delivering wait for the next frame, so delivery never re-enters.

#include <jni.h>

#include <cstddef>
#include <string>

namespace eng {

class ComponentRegistry;
class Engine;

class JavaMessages {
public:
    static void Post(std::string object, std::string method, std::string text);
    // Delivers what was queued before this call; unknown objects or methods get one log line.
    static void Deliver(const ComponentRegistry& registry);
    static size_t Pending();
    static void Clear();

    // Binds the player class's native SendMessage; false with the reason when it cannot.
    static bool RegisterNative(JNIEnv* env, std::string& error);
    // Delivery in the engine's Deliver phase.
    static void Install(Engine& engine);
};

}  // namespace eng
