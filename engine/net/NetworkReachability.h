#pragma once
// Whether the device could reach a network at all: some interface other than loopback is up and
// has an address. Says nothing about a particular server. Tests set their own answer.

#include <functional>

namespace eng {

class NetworkReachability {
public:
    static bool IsReachable();
    // An empty function goes back to asking the system.
    static void SetProvider(std::function<bool()> provider);
};

}  // namespace eng
