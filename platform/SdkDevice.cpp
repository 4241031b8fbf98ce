/*
 * Answers device questions, letting an installed provider override the engine's value. The two
 * providers live in function-local statics, so they exist from their first use and the setters may
 * run at any point of start-up. UniqueId reads the preferences first and makes a new identifier
 * only when none is stored.
 */
#include "platform/SdkDevice.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <fmt/format.h>

#include <random>

namespace Vorlix {

namespace {
std::function<eng::Vec2()>& ScreenProvider() {
    static std::function<eng::Vec2()> provider;
    return provider;
}
std::function<ScreenRect()>& SafeAreaProvider() {
    static std::function<ScreenRect()> provider;
    return provider;
}
}  // namespace

std::string SdkDevice::UniqueId() {
    eng::Preferences& prefs = eng::Preferences::Current();
    std::string id = prefs.GetString(kUniqueIdKey, "");
    if (!id.empty()) return id;
    std::random_device source;
    // Four 32-bit words, each padded to eight hex digits, so the identifier has 32 characters:
    // 0x1f adds "0000001f".
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", uint32_t(source()));
    prefs.SetString(kUniqueIdKey, id);
    if (!prefs.Save()) eng::Log::Warning("Vorlix", "the device identifier could not be saved; it holds for this run only");
    return id;
}

eng::Vec2 SdkDevice::ScreenSize() {
    if (ScreenProvider()) return ScreenProvider()();
    return {float(eng::Screen::width()), float(eng::Screen::height())};
}

ScreenRect SdkDevice::SafeArea() {
    if (SafeAreaProvider()) return SafeAreaProvider()();
    // Goes through ScreenSize, so a screen provider alone also sets the safe area.
    eng::Vec2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

void SdkDevice::SetScreenProvider(std::function<eng::Vec2()> provider) { ScreenProvider() = std::move(provider); }

void SdkDevice::SetSafeAreaProvider(std::function<ScreenRect()> provider) { SafeAreaProvider() = std::move(provider); }

bool SdkDevice::IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

// __APPLE__ also holds on macOS, so the second macro is needed too.
bool SdkDevice::IsIPhone() {
#if defined(__APPLE__) && defined(__IPHONE_OS_VERSION_MIN_REQUIRED)
    return true;
#else
    return false;
#endif
}

}  // namespace Vorlix
