#include "screens/RegisterScreens.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterScreens(eng::ComponentRegistry& registry) {
    (void)registry;
}
