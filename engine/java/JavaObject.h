#pragma once
// A Java object held by a global reference (shared by copies, released with the last one).
//
//   JavaResult<bool> ready = bridge.Call<bool>("isRewardFlag");
//   bridge.Call("showRewardAd", scene);

#include "engine/java/JavaCall.h"

#include <memory>

namespace eng {

class JavaObject {
public:
    JavaObject() = default;
    // Takes a new global reference to a local one (null stays null).
    static JavaObject FromLocal(JNIEnv* env, jobject local);

    bool IsNull() const { return !ref; }
    jobject Get() const { return ref.get(); }

    template <class R = void, class... A>
    JavaResult<R> Call(std::string_view method, const A&... args) const {
        if (!ref) return JavaResult<R>::Fail("call of " + std::string(method) + " on a null Java object");
        return java_detail::Invoke<R>(ref.get(), nullptr, method, args...);
    }

private:
    std::shared_ptr<_jobject> ref;
};

}  // namespace eng
