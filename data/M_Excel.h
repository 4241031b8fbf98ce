#pragma once
// Holder of the configuration assets for the life of the app. Each member stays empty until its
// loader has run; a failed load stores nothing and calls nobody (the asset loader logs it).

#include <functional>
#include <memory>

class CoreSoConfig;
class ComConstant;
class NoviceGuide_SO;
class Prefabs_SO;
class Materials_SO;

class M_Excel {
public:
    using Done = std::function<void()>;

    // Set by the core-configuration loading step.
    static inline std::shared_ptr<CoreSoConfig> coreSoConfig;
    static inline std::shared_ptr<ComConstant> comConstant;
    static inline std::shared_ptr<NoviceGuide_SO> noviceGuide_SO;
    static inline std::shared_ptr<Prefabs_SO> trafficCarPrefabs_SO;
    static inline std::shared_ptr<Materials_SO> materials_SO;

    // Each loads its asset when the member is empty and calls done once it is stored; with the
    // member already set, done runs at once.
    static void InitComConstant(Done done);
    static void InitTrafficCarPrefabs_SO(Done done);
    // The same, with failed called when the load fails (done is not called then).
    static void InitTrafficCarPrefabs_SO(Done done, Done failed);
    static void InitMaterialConfig(Done done);
    // Loads the guide afresh on every call, handing back the reference of the load before.
    static void InitGuideConfig();

    // Stores the core configuration (the loading step calls it) and keeps it until Clear.
    static void SetCoreSoConfig(std::shared_ptr<CoreSoConfig> config);
    // Empties every member; the test harness does it between engines.
    static void Clear();

private:
    static void Track();
    static inline bool tracked = false;
    static inline bool guideHeld = false;
};
