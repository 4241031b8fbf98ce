#pragma once
// Marks an instance made by an ObjectsPool and names the pool it goes back to.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ObjectsPool;

class PooledObject : public eng::Component {
public:
    eng::Ref<ObjectsPool> Pool;
};
