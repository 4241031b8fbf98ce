#pragma once
// Component type name -> factory and field table, for building objects from template JSON.
// Registration is explicit: each folder has one Register...(ComponentRegistry&) function.
//
//   registry.Register<Spinner>("Spinner").Field("speed", &Spinner::speed).Field("target", &Spinner::target);

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the component's field; false with an error text when it does not fit.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&, std::string& error)> read;
};

// A method the Java side can reach by name with one text argument (its messages).
using MessageHandler = std::function<void(Component&, const std::string& text)>;

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    uint8_t callMask = kCallNone;
    std::vector<FieldInfo> fields;
    std::map<std::string, MessageHandler, std::less<>> messages;
    const FieldInfo* FindField(std::string_view field) const;
    const MessageHandler* FindMessage(std::string_view method) const;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& t) : type(t) {}
    template <class F>
    ComponentTypeBuilder& Field(std::string name, F T::*member) {
        type.fields.push_back({std::move(name),
                               [member](Component& c, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
                                   return FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx, err);
                               }});
        return *this;
    }
    // A method the Java side's messages may call by name.
    ComponentTypeBuilder& Message(std::string name, void (T::*method)(const std::string&)) {
        type.messages[std::move(name)] = [method](Component& c, const std::string& text) { (static_cast<T&>(c).*method)(text); };
        return *this;
    }
    // A field with a custom reader (setters, derived values).
    ComponentTypeBuilder& Custom(std::string name, std::function<bool(T&, const nlohmann::json&, FieldContext&, std::string&)> fn) {
        type.fields.push_back({std::move(name), [fn = std::move(fn)](Component& c, const nlohmann::json& j, FieldContext& ctx,
                                                                     std::string& err) { return fn(static_cast<T&>(c), j, ctx, err); }});
        return *this;
    }

private:
    ComponentType& type;
};

class ComponentRegistry {
public:
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered here");
        auto& type = types[name];
        type.name = name;
        type.create = [] { return std::make_unique<T>(); };
        type.callMask = CallMaskOf<T>();
        type.fields.clear();
        type.messages.clear();
        return ComponentTypeBuilder<T>(type);
    }

    const ComponentType* Find(std::string_view name) const;
    // Adds a component of the named type; null when the type is unknown.
    Component* Add(GameObject& object, std::string_view typeName) const;
    size_t Size() const { return types.size(); }
    // Every registered type, by name (tools: the fuzz dictionary).
    std::vector<const ComponentType*> Types() const;

    // Extra keys of a template node beyond name/active/tag/layer/transform/components/children,
    // read right after the object is made and before its children (the UI's "rect").
    using NodeReader = std::function<bool(GameObject&, const nlohmann::json&, FieldContext&, std::string& error)>;
    void RegisterNodeKey(std::string key, NodeReader reader);
    const NodeReader* FindNodeKey(std::string_view key) const;

private:
    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::string, NodeReader, std::less<>> nodeKeys;
};

}  // namespace eng
