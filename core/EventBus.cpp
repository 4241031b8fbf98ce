/*
 * Finds event entries by name to remove or count listeners, and words the error logged when
 * argument types differ. Removing listeners keeps the entry itself, so its argument types stay
 * fixed even with none left.
 */
#include "core/EventBus.h"

#include "engine/scene/GameObject.h"

namespace eventbus_detail {

std::string TypeList(const std::type_info* const* types, size_t count) {
    std::string text = "(";
    for (size_t i = 0; i < count; ++i) {
        if (i) text += ", ";
        const std::type_info& t = *types[i];
        // std::string is an alias of a template instance, so it is given its plain name here.
        if (t == typeid(std::string))
            text += "string";
        else
            text += eng::DemangledShortName(t.name());
    }
    return text + ")";
}

}  // namespace eventbus_detail

void EventBus::ReportMismatch(std::string_view name, const char* what, const std::string& given, const std::string& expected) {
    eng::Log::Error("EventBus", "{} of \"{}\" with {} dropped: the event carries {}", what, name, given, expected);
}

void EventBus::RemoveListener(std::string_view name, ListenerId id) {
    auto it = listeners.find(name);
    if (it != listeners.end()) it->second->RemoveId(id);
}

void EventBus::RemoveListeners(const void* owner) {
    for (auto& [name, entry] : listeners) entry->RemoveOwner(owner);
}

size_t EventBus::ListenerCount(std::string_view name) const {
    auto it = listeners.find(name);
    return it == listeners.end() ? 0 : it->second->Count();
}
