/*
 * Makes the Java message receiver known as a component and the channel class creatable by name.
 */
#include "android/AndroidRegistry.h"

#include "android/QarnGoogleCallback.h"
#include "android/QarnGoogleSdk.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Vorlix {

void RegisterAndroidClasses(eng::ClassRegistry& classes) {
    // The Contains test lets this run again without registering the name twice.
    if (!classes.Contains(QarnGoogleSdk::kClassName)) classes.Register<QarnGoogleSdk>(QarnGoogleSdk::kClassName);
}

void RegisterAndroid(eng::ComponentRegistry& components, eng::ClassRegistry& classes) {
    QarnGoogleCallback::Register(components);
    RegisterAndroidClasses(classes);
}

}  // namespace Vorlix
