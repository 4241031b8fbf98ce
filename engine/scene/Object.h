#pragma once
// Base of everything that lives in a scene. Each object owns one slot in a global table; a Ref
// remembers the slot and its generation, so it reads null once the object is gone.

#include <cstdint>
#include <string>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const { return generation; }
    // Unique per object for the life of the process (slot and generation together).
    uint64_t InstanceId() const { return (uint64_t(generation) << 32) | slot; }

    // Resolves a slot to its live object, or null when the generation moved on.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot;
    uint32_t generation;
};

}  // namespace eng
