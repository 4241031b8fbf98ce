/*
 * Creates the single RenderWorld on first use and returns it.
 */
#include "engine/render/RenderWorld.h"

namespace eng {

RenderWorld& RenderWorld::Get() {
    static RenderWorld world;
    return world;
}

}  // namespace eng
