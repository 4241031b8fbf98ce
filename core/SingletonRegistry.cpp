#include "core/SingletonRegistry.h"

#include <utility>

std::vector<std::function<void()>>& SingletonRegistry::Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

void SingletonRegistry::Track(std::function<void()> destroy) { Destroyers().push_back(std::move(destroy)); }

void SingletonRegistry::DestroyAll() {
    // A destructor may touch another singleton and so re-register it; keep going until none is left.
    auto& list = Destroyers();
    while (!list.empty()) {
        auto destroy = std::move(list.back());
        list.pop_back();
        destroy();
    }
}
