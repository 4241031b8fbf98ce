#pragma once
// Full class name -> factory, for classes chosen by a setting at run time (the store channel and
// its result listeners). Registration is explicit, like the component registry: a folder's
// Register... function lists its classes at start-up. Create<Base> checks the made object's type.
//
//   registry.Register<DemoSdk>("Vorlix.DemoSdk");
//   std::unique_ptr<BaseSdk> sdk = registry.Create<BaseSdk>("Vorlix.DemoSdk");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace eng {

// Root of every class the registry can make; it lets Create<Base> test the type with dynamic_cast.
class Creatable {
public:
    virtual ~Creatable() = default;
};

class ClassRegistry {
public:
    enum class Failure { None, UnknownName, WrongType };
    using Factory = std::function<std::unique_ptr<Creatable>()>;

    template <class T>
    void Register(std::string fullName) {
        static_assert(std::is_base_of_v<Creatable, T>, "classes made by name derive from eng::Creatable");
        static_assert(std::is_default_constructible_v<T>, "classes made by name need a parameterless constructor");
        Add(std::move(fullName), [] { return std::unique_ptr<Creatable>(new T()); });
    }
    void Add(std::string fullName, Factory factory);
    void Remove(std::string_view fullName);
    bool Contains(std::string_view fullName) const;

    // Null, with an error line, when the name is unknown.
    std::unique_ptr<Creatable> CreateObject(std::string_view fullName) const;

    // Null, with an error line, when the name is unknown or the class is not a Base.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view fullName, Failure* failure = nullptr) const {
        static_assert(std::has_virtual_destructor_v<Base>, "Base is deleted through its own pointer");
        std::unique_ptr<Creatable> object = CreateObject(fullName);
        if (!object) {
            if (failure) *failure = Failure::UnknownName;
            return nullptr;
        }
        if (Base* typed = dynamic_cast<Base*>(object.get())) {
            object.release();
            if (failure) *failure = Failure::None;
            return std::unique_ptr<Base>(typed);
        }
        LogWrongType(fullName, typeid(Base));
        if (failure) *failure = Failure::WrongType;
        return nullptr;
    }

    // The program's class table, shared like the runtime's own type table.
    static ClassRegistry& Global();

private:
    static void LogWrongType(std::string_view fullName, const std::type_info& wanted);

    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace eng
