#pragma once
// Turns event properties into the form a tracking call takes: numbers stay numbers, null counts 1,
// flags become "true" / "false", anything else its text.

#include "platform/KVItems.h"

namespace Vorlix {

class KVItemsExtension {
public:
    static KVItems ToTrackDictionaryData(const KVItems& items);
};

}  // namespace Vorlix
