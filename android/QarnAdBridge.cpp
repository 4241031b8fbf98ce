/*
 * Fetches the Java advert singleton once, at construction; if any step fails, the bridge stays
 * null and the header's call templates return their neutral value without reaching Java.
 */
#include "android/QarnAdBridge.h"

#include "engine/java/JavaVm.h"
#include "engine/log/Log.h"

namespace Vorlix {

QarnAdBridge::QarnAdBridge() {
    if (!eng::JavaVm::Get()) return;  // its start already wrote the one error line
    auto found = eng::JavaClass::Find(kClassName);
    if (!found) {
        LogFailure(found.error);
        return;
    }
    auto instance = found.value.CallStaticObject("getInstance", kSignature);
    if (!instance) {
        LogFailure(instance.error);
        return;
    }
    bridge = instance.value;
}

void QarnAdBridge::LogFailure(const std::string& error) { eng::Log::Error("QarnAdBridge", "advert bridge call failed: {}", error); }

}  // namespace Vorlix
