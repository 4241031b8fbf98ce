#include "platform/KVItemsExtension.h"

namespace Vorlix {

KVItems KVItemsExtension::ToTrackDictionaryData(const KVItems& items) {
    KVItems out;
    for (const auto& [key, value] : items) {
        if (KVValueIsNull(value))
            out.Set(key, int32_t(1));
        else if (const bool* flag = std::get_if<bool>(&value))
            out.Set(key, std::string(*flag ? "true" : "false"));
        else
            out.Set(key, value);  // numbers stay numbers; a text is its own text form
    }
    return out;
}

}  // namespace Vorlix
