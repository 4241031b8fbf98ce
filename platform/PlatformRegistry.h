#pragma once
// The platform layer's start-up registration: its template components and the classes the
// facade makes by full name. The channel of the Android binding registers itself the same way
// ("Vorlix.QarnGoogleSdk").

namespace eng {
class ClassRegistry;
class ComponentRegistry;
}  // namespace eng

namespace Vorlix {

void RegisterPlatform(eng::ComponentRegistry& components, eng::ClassRegistry& classes);
// replace false keeps classes that are already registered under these names.
void RegisterPlatformClasses(eng::ClassRegistry& classes, bool replace = true);

}  // namespace Vorlix
