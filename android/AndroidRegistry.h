#pragma once
// The Android channel's classes: its receiver component and the channel class made by name.

namespace eng {
class ClassRegistry;
class ComponentRegistry;
}  // namespace eng

namespace Vorlix {

void RegisterAndroidClasses(eng::ClassRegistry& classes);
void RegisterAndroid(eng::ComponentRegistry& components, eng::ClassRegistry& classes);

}  // namespace Vorlix
