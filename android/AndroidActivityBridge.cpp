/*
 * Binds to the app's activity once, at construction, and supplies the logging helpers behind the
 * header's call templates. The activity, or the text saying why there is none, is kept for the
 * object's lifetime: a failed binding is not tried again, and later calls put the kept reason into
 * their error result.
 */
#include "android/AndroidActivityBridge.h"

#include "android/TokenMask.h"
#include "platform/VorlixSdk.h"

#include "engine/java/JavaVm.h"
#include "engine/log/Log.h"

namespace Vorlix {

AndroidActivityBridge::AndroidActivityBridge() {
    if (!eng::JavaVm::Get()) {
        bindError = "no Java VM";  // its start already wrote the one error line
        return;
    }
    auto found = eng::JavaClass::Find(kClassName);
    if (!found) {
        bindError = found.error;
        eng::Log::Error("AndroidActivityBridge", "no activity: {}", bindError);
        return;
    }
    playerClass = found.value;
    auto field = playerClass.GetStaticObjectField(eng::JavaNames::kActivityField, eng::JavaNames::kActivitySignature);
    // A static Java field can be readable and still hold null, so both cases count as unbound and
    // get their own reason text.
    if (!field || field.value.IsNull()) {
        bindError = field ? std::string(eng::JavaNames::kActivityField) + " is null" : field.error;
        eng::Log::Error("AndroidActivityBridge", "no activity: {}", bindError);
        return;
    }
    activity = field.value;
}

void AndroidActivityBridge::DebugLog(const std::string& text) {
    if (VorlixSdk::LOG_MODE) VorlixSdk::Log("[AndroidActivityBridge] " + MaskTokens(text));
}

void AndroidActivityBridge::LogFailure(const std::string& error) {
    eng::Log::Error("AndroidActivityBridge", "activity call failed: {}", MaskTokens(error));
}

std::string AndroidActivityBridge::FormatLine(const char* kind, const std::string& method, bool isReturn,
                                              std::initializer_list<std::string> params) {
    std::string line = std::string(kind) + " methodName:" + method;
    // A lone argument has no number, except in a CallReturn, which goes on to the loop and writes
    // "param1:".
    if (params.size() == 1 && !isReturn) return line + " param:" + *params.begin();
    size_t index = 1;
    for (const std::string& p : params) {
        // The third and later separators are the full-width colon.
        const char* colon = index >= 3 ? "：" : ":";
        // The wider gap depends on the index alone, so a CallReturn with three arguments has it
        // before param2 as well.
        const char* gap = (isReturn && index == 2) ? "  " : " ";
        line += gap + std::string("param") + std::to_string(index) + colon + p;
        ++index;
    }
    return line;
}

}  // namespace Vorlix
