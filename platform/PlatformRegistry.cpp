/*
 * Registers the touch input component and, by name, the classes made from a string;
 * RegisterPlatform is the start-up entry and hands over to RegisterPlatformClasses.
 */
#include "platform/PlatformRegistry.h"

#include "platform/DemoSdk.h"
#include "platform/VorlixSdk.h"
#include "platform/VorlixSdkGiftResult.h"
#include "platform/VorlixSdkPayResult.h"
#include "platform/WXTouchInputAdapter.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Vorlix {

namespace {
template <class T>
void Add(eng::ClassRegistry& classes, const char* name, bool replace) {
    // With replace true, Contains is not asked; with false, a class already under the name stays.
    if (replace || !classes.Contains(name)) classes.Register<T>(name);
}
}  // namespace

void RegisterPlatformClasses(eng::ClassRegistry& classes, bool replace) {
    Add<VorlixSdkPayResult>(classes, VorlixSdk::PAY_RESULT_CLASS_NAME, replace);
    Add<VorlixSdkGiftResult>(classes, VorlixSdk::GIFT_RESULT_CLASS_NAME, replace);
    Add<DemoSdk>(classes, "Vorlix.DemoSdk", replace);
}

void RegisterPlatform(eng::ComponentRegistry& components, eng::ClassRegistry& classes) {
    components.Register<WXTouchInputAdapter>("WXTouchInputAdapter");
    // Uses the default replace of true, so earlier classes under these names are registered over.
    RegisterPlatformClasses(classes);
}

}  // namespace Vorlix
