/*
 * Answers whether a non-loopback interface is up with an IPv4 or IPv6 address, unless a provider
 * function has been set to answer instead.
 */
#include "engine/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace eng {

namespace {

std::function<bool()>& Provider() {
    static std::function<bool()> provider;
    return provider;
}

bool SystemReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test comes before the
        // family is read.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool NetworkReachability::IsReachable() { return Provider() ? Provider()() : SystemReachable(); }

void NetworkReachability::SetProvider(std::function<bool()> provider) { Provider() = std::move(provider); }

}  // namespace eng
