#include "engine/scene/Object.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// Slot 0 is never handed out, so a zeroed Ref never resolves.
struct SlotTable {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> freeList;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (!t.freeList.empty()) {
        slot = t.freeList.back();
        t.freeList.pop_back();
    } else {
        slot = uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[slot];
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    s.object = this;
    generation = s.generation;
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot];
    s.object = nullptr;
    ++s.generation;  // every Ref to this object now reads null
    t.freeList.push_back(slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    SlotTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace eng
