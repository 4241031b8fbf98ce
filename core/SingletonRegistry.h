#pragma once
// Keeps the plain singletons in creation order so a host that restarts the engine (the test harness)
// can drop them all at once; the game itself never calls DestroyAll.

#include <functional>
#include <vector>

class SingletonRegistry {
public:
    static void Track(std::function<void()> destroy);
    // Destroys every tracked singleton, newest first; the next Instance() builds a fresh one.
    static void DestroyAll();

private:
    static std::vector<std::function<void()>>& Destroyers();
};
