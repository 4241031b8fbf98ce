/*
 * Loads configuration assets through the asset loader and keeps them in static members. The
 * constants, car prefabs and materials go through LoadOnce, which only calls back when its member
 * is already set, while the guide is loaded again on each call. Every loader calls Track first, so
 * Clear is registered with SingletonRegistry before there is anything to empty.
 */
#include "data/M_Excel.h"

#include "core/AssetLoader.h"
#include "core/Debugger.h"
#include "core/SingletonRegistry.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/Materials_SO.h"
#include "data/NoviceGuide_SO.h"
#include "data/Prefabs_SO.h"

namespace {

// Loads T into member once; done runs when it is stored (or at once when it already was).
template <class T>
void LoadOnce(std::shared_ptr<T>& member, const char* address, const char* endLine, M_Excel::Done done, M_Excel::Done failed = {}) {
    if (member) {
        if (done) done();
        return;
    }
    // The callback holds member by reference and may run after this function has returned, so
    // member must outlive the load; the callers pass static members.
    AssetLoader::Instance().LoadAsync<T>(
        address,
        [&member, endLine, done](const eng::AssetHandle<T>& handle) {
            if (endLine) Debugger::Log(endLine);
            // Stored before done runs, so done can already read it.
            member = handle.Shared();
            if (done) done();
        },
        failed);
}

}  // namespace

void M_Excel::Track() {
    // Clear resets the flag, so the next loader call registers again.
    if (tracked) return;
    tracked = true;
    SingletonRegistry::Track(&M_Excel::Clear);
}

void M_Excel::InitComConstant(Done done) {
    Track();
    LoadOnce(comConstant, ComConstant::kAddress, "InitComConstant===end", std::move(done));
}

void M_Excel::InitTrafficCarPrefabs_SO(Done done) {
    Track();
    LoadOnce(trafficCarPrefabs_SO, Prefabs_SO::kTrafficCarAddress, "InitTrafficCarPrefabs_SO===end", std::move(done));
}

void M_Excel::InitTrafficCarPrefabs_SO(Done done, Done failed) {
    Track();
    LoadOnce(trafficCarPrefabs_SO, Prefabs_SO::kTrafficCarAddress, "InitTrafficCarPrefabs_SO===end", std::move(done), std::move(failed));
}

void M_Excel::InitMaterialConfig(Done done) {
    Track();
    LoadOnce(materials_SO, Materials_SO::kAddress, nullptr, std::move(done));
}

void M_Excel::InitGuideConfig() {
    Track();
    // The reference of the previous call goes first, so this call reads the file afresh.
    if (guideHeld) AssetLoader::Instance().Release<NoviceGuide_SO>(NoviceGuide_SO::kAddress);
    // Set before the load starts, so that the false from the failure callback stands even if it
    // runs during the call. After a failure the next call then has nothing to release.
    guideHeld = true;
    AssetLoader::Instance().LoadAsync<NoviceGuide_SO>(
        NoviceGuide_SO::kAddress, [](const eng::AssetHandle<NoviceGuide_SO>& handle) { noviceGuide_SO = handle.Shared(); },
        [] { guideHeld = false; });
}

void M_Excel::SetCoreSoConfig(std::shared_ptr<CoreSoConfig> config) {
    Track();
    coreSoConfig = std::move(config);
}

void M_Excel::Clear() {
    coreSoConfig.reset();
    comConstant.reset();
    noviceGuide_SO.reset();
    trafficCarPrefabs_SO.reset();
    materials_SO.reset();
    tracked = false;
    guideHeld = false;
}
