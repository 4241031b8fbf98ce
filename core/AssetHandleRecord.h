#pragma once
// One cached load of AssetLoader: the store's handle (or handles, for a list load) and how many
// users hold it.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

struct AssetHandleRecord {
    std::any handle;     // eng::AssetHandle<T>, or std::vector<eng::AssetHandle<T>> for a list load
    uint32_t count = 1;  // 0 only while every user released before the load completed
    bool done = false;   // completed successfully (a failed record leaves the cache at once)
    // Hands the store's references back.
    std::function<void()> release;
    struct Waiter {
        std::function<void()> loaded;
        std::function<void()> failed;
    };
    std::vector<Waiter> waiters;  // callers waiting for the load in flight
};
