/*
 * Tells the asset store which function reads each configuration type from a ".json" file. Since
 * the types share that extension, the type asked for is what selects the reader. RegisterData has
 * to run before the first of these assets is requested, and a new configuration type needs its own
 * line in it.
 */
#include "data/RegisterData.h"

#include "data/AtlasSoConfig.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/Materials_SO.h"
#include "data/NoviceGuide_SO.h"
#include "data/PoliceRoleTips_SO.h"
#include "data/Prefabs_SO.h"
#include "engine/asset/AssetStore.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

// T is written out at each call, which ties the type being registered to the reader passed beside
// it; a reader with another signature fails to compile instead of failing at load time.
template <class T>
void Json(eng::AssetStore& assets, eng::AssetStore::Loader<T> load) {
    assets.RegisterLoader<T>({".json"}, std::move(load));
}

}  // namespace

void RegisterData(eng::AssetStore& assets) {
    Json<CoreSoConfig>(assets, &CoreSoConfig::Load);
    Json<ComConstant>(assets, &ComConstant::Load);
    Json<GameTotal_SO>(assets, &GameTotal_SO::Load);
    Json<Weathers_SO>(assets, &Weathers_SO::Load);
    Json<NoviceGuide_SO>(assets, &NoviceGuide_SO::Load);
    Json<PoliceRoleTips_SO>(assets, &PoliceRoleTips_SO::Load);
    Json<AtlasSoConfig>(assets, &AtlasSoConfig::Load);
    Json<Prefabs_SO>(assets, &Prefabs_SO::Load);
    Json<Materials_SO>(assets, &Materials_SO::Load);
    // This type and the next name their file reader LoadFile rather than Load; the store sees no
    // difference, as it is given just the function.
    Json<SoundsConfig>(assets, &SoundsConfig::LoadFile);
    Json<MultilingualExcelData>(assets, &MultilingualExcelData::LoadFile);
    Json<TrafficCarExcelData>(assets, &TrafficCarExcelData::Load);
    Json<CareerLevelExcelData>(assets, &CareerLevelExcelData::Load);
    Json<CareerLevel_1ExcelData>(assets, &CareerLevel_1ExcelData::Load);
    Json<CareerLevel_eExcelData>(assets, &CareerLevel_eExcelData::Load);
    Json<CareerLevelnewExcelData>(assets, &CareerLevelnewExcelData::Load);
    Json<MotoHandsExcelData>(assets, &MotoHandsExcelData::Load);
    Json<MotoDecalsExcelData>(assets, &MotoDecalsExcelData::Load);
    Json<MotorPropertiesExcelData>(assets, &MotorPropertiesExcelData::Load);
    Json<MotorProperties_eExcelData>(assets, &MotorProperties_eExcelData::Load);
    Json<TerrainLotExcelData>(assets, &TerrainLotExcelData::Load);
    Json<TemplateExcelData>(assets, &TemplateExcelData::Load);
    Json<WaysExcelData>(assets, &WaysExcelData::Load);
    Json<BuffExcelData>(assets, &BuffExcelData::Load);
    // The atlas step reads its atlases before any screen has brought up the UI system, which
    // registers the same loader.
    Json<eng::SpriteAtlas>(assets, &eng::SpriteAtlas::Load);
}
