#pragma once
// A Java class held by a global reference: static calls and static fields.

#include "engine/java/JavaObject.h"

namespace eng {

class JavaClass {
public:
    JavaClass() = default;
    // By its name, dotted or with slashes; an error result names a missing class.
    static JavaResult<JavaClass> Find(std::string_view name);

    bool IsNull() const { return ref.IsNull(); }
    const std::string& Name() const { return name; }
    jclass Get() const { return static_cast<jclass>(ref.Get()); }

    template <class R = void, class... A>
    JavaResult<R> CallStatic(std::string_view method, const A&... args) const {
        if (ref.IsNull()) return JavaResult<R>::Fail("static call of " + std::string(method) + " on a missing class");
        return java_detail::Invoke<R>(nullptr, Get(), method, args...);
    }
    // A static method without arguments answering an object of the given type signature.
    JavaResult<JavaObject> CallStaticObject(std::string_view method, std::string_view returnSignature) const;
    JavaResult<JavaObject> GetStaticObjectField(std::string_view field, std::string_view signature) const;

private:
    JavaObject ref;
    std::string name;
};

}  // namespace eng
