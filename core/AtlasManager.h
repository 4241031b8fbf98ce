#pragma once
// Holds the loaded sprite-atlas configuration; the atlas loading step sets it and screens take the
// motorbike sprites from it by name.

#include "core/Singleton.h"

#include <memory>

class AtlasSoConfig;

class AtlasManager : public Singleton<AtlasManager> {
public:
    std::shared_ptr<AtlasSoConfig> atlasSoConfig;

private:
    friend class Singleton<AtlasManager>;
    AtlasManager() = default;
};
