#pragma once
// The game's analytics bag: text keys in insertion order, each with a text, integer, float or flag
// value. M_Sdk copies it into the channel's KVItems.

#include "platform/KVItems.h"

class DicItems : public Vorlix::KVItems {
public:
    using Vorlix::KVItems::KVItems;
};
