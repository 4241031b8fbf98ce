/*
 * Looks motorbikes up by id in one of two tables and caches a copy of each row found. GetMotor
 * tries the cache, then FindRow, then stores what FromRow builds, while GetMotorCount asks the
 * table directly. Until M_Excel::coreSoConfig is set, an uncached bike comes back with only its id
 * and the count is 0.
 */
#include "data/MotorTable.h"

#include "core/SingletonRegistry.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/RemoteConfigManager.h"
#include "engine/log/Log.h"

#include <map>

namespace {

constexpr std::string_view kTag = "MotorTable";

std::map<int, MotorDefinition>& Cache() {
    static std::map<int, MotorDefinition> cache;
    return cache;
}

bool& Tracked() {
    static bool tracked = false;
    return tracked;
}

bool UseEasyTable() { return RemoteConfigManager::Instance().configs.rc_e == 1; }

// Null covers three cases: no core configuration, the chosen table absent from it, or no row with
// this id. The other table is not tried as a fallback.
const MotorPropertiesExcelItem* FindRow(int id) {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    if (!config) return nullptr;
    if (UseEasyTable()) return config->motorProperties_eExcelData ? config->motorProperties_eExcelData->GetById(id) : nullptr;
    return config->motorPropertiesExcelData ? config->motorPropertiesExcelData->GetById(id) : nullptr;
}

MotorDefinition FromRow(int id, const MotorPropertiesExcelItem& r) {
    MotorDefinition d;
    static_cast<MotorPropertiesExcelItem&>(d) = r;
    // The id asked for replaces whatever id the row carried.
    d.id = id;
    return d;
}

}  // namespace

MotorDefinition MotorTable::GetMotor(int id) {
    auto& cache = Cache();
    // The key is the id alone, so a cached bike keeps its row until Clear, even if rc_e changes.
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    const MotorPropertiesExcelItem* row = FindRow(id);
    if (!row) {
        eng::Log::Error(kTag, "motorbike {} is not in the motorbike table{}", id,
                        M_Excel::coreSoConfig ? "" : " (the core configuration is not loaded)");
        MotorDefinition missing;
        missing.id = id;
        return missing;
    }
    // Registered with the first cached entry, as there is nothing to clear before that.
    if (!Tracked()) {
        Tracked() = true;
        SingletonRegistry::Track(&MotorTable::Clear);
    }
    return cache.emplace(id, FromRow(id, *row)).first->second;
}

int MotorTable::GetMotorCount() {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    if (!config) return 0;
    if (UseEasyTable()) return config->motorProperties_eExcelData ? config->motorProperties_eExcelData->Count() : 0;
    return config->motorPropertiesExcelData ? config->motorPropertiesExcelData->Count() : 0;
}

void MotorTable::Clear() {
    Cache().clear();
    Tracked() = false;
}
