/*
 * Forwards vibration requests to the bound bridge, testing each callback separately, so a partly
 * filled bridge serves just the calls it has.
 */
#include "core/Vibration.h"

#include <charconv>

void Vibration::SetBridge(Bridge b) { bridge = std::move(b); }

bool Vibration::HasBridge() { return bridge.vibrateMs || bridge.vibratePattern || bridge.vibrateDefault; }

void Vibration::Init() { initialized = true; }

void Vibration::VibrateMs(int64_t milliseconds) {
    if (bridge.vibrateMs && milliseconds > 0) bridge.vibrateMs(milliseconds);
}

void Vibration::VibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    if (bridge.vibratePattern && !pattern.empty()) bridge.vibratePattern(pattern, repeat);
}

void Vibration::VibrateDefault() {
    if (bridge.vibrateDefault) bridge.vibrateDefault();
}

// "API-34" gives 34. Both characters must be digits: "API-9 " with a trailing space gives 0, while
// a text ending in "API-9" gives 9.
int Vibration::ApiLevel(std::string_view osDescription) {
    size_t at = osDescription.find("API-");
    if (at == std::string_view::npos) return 0;
    std::string_view digits = osDescription.substr(at + 4, 2);
    int level = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return ec == std::errc() && end == digits.data() + digits.size() ? level : 0;
}
