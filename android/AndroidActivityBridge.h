#pragma once
// Calls on the app's current activity (the engine's player class's static "currentActivity"),
// each written to the platform debug log first. Arguments keep their kind (text, int, bool).
// A failing call answers an error result with one error line; the channel then answers as a
// failed Java answer would.

#include "engine/java/JavaClass.h"

#include <string>

namespace Vorlix {

class AndroidActivityBridge {
public:
    static constexpr const char* kClassName = eng::JavaNames::kPlayerClass;

    // Opens the player class and reads the activity once; a failure is logged and every call
    // then answers an error.
    AndroidActivityBridge();

    bool IsBound() const { return !activity.IsNull(); }

    template <class... A>
    eng::JavaResult<void> Call(const std::string& method, const A&... params) {
        DebugLog(ParamLine("Call", method, false, Text(params)...));
        return Checked(method, [&] { return activity.Call<void>(method, params...); });
    }
    template <class R, class... A>
    eng::JavaResult<R> CallReturn(const std::string& method, const A&... params) {
        DebugLog(ParamLine("CallReturn", method, true, Text(params)...));
        return Checked(method, [&] { return activity.Call<R>(method, params...); });
    }
    template <class... A>
    eng::JavaResult<void> CallStatic(const std::string& method, const A&... params) {
        DebugLog(ParamLine("CallStatic", method, false, Text(params)...));
        return Checked(method, [&] { return playerClass.CallStatic<void>(method, params...); });
    }

    // "[AndroidActivityBridge] " + text in the platform debug log (tokens masked).
    static void DebugLog(const std::string& text);
    // The log line of a call: "Call methodName:m param:p", "... param1:a param2:b param3：c", and
    // the two blanks before param2 of a two-argument CallReturn.
    template <class... T>
    static std::string ParamLine(const char* kind, const std::string& method, bool isReturn, const T&... texts) {
        return FormatLine(kind, method, isReturn, {texts...});
    }

private:
    static std::string FormatLine(const char* kind, const std::string& method, bool isReturn, std::initializer_list<std::string> params);
    static std::string Text(const std::string& v) { return v; }
    static std::string Text(const char* v) { return v ? v : ""; }
    static std::string Text(const eng::JavaText& v) { return v.value_or(""); }
    static std::string Text(bool v) { return v ? "True" : "False"; }
    static std::string Text(int32_t v) { return std::to_string(v); }

    template <class F>
    auto Checked(const std::string& method, F&& call) -> decltype(call()) {
        using Result = decltype(call());
        if (activity.IsNull()) return Result::Fail("no activity for " + method + ": " + bindError);
        Result result = call();
        if (!result) LogFailure(result.error);
        return result;
    }
    static void LogFailure(const std::string& error);

    eng::JavaClass playerClass;
    eng::JavaObject activity;
    std::string bindError;
};

}  // namespace Vorlix
