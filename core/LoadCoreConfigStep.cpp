/*
 * Loads the core configuration and, in the same callback, sets up what depends on it: the police
 * speed index, the language and the save sections. A failed load is reported without calling
 * Finish.
 */
#include "core/LoadCoreConfigStep.h"

#include "core/AssetLoader.h"
#include "core/LanguageManager.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"

void LoadCoreConfigStep::Execute() {
    ReportProgress(0.2f);
    M_Excel::InitGuideConfig();
    std::weak_ptr<int> alive = Alive();
    AssetLoader::Instance().LoadAsync<CoreSoConfig>(
        address,
        [this, alive](const eng::AssetHandle<CoreSoConfig>& handle) {
            if (alive.expired()) return;
            ReportProgress(0.4f);
            std::shared_ptr<CoreSoConfig> config = handle.Shared();
            M_Excel::SetCoreSoConfig(config);
            if (config->gameTotal_SO) config->gameTotal_SO->BuildPoliceSpeedIndex();
            LanguageManager& language = LanguageManager::Instance();
            // The table goes in before ReadDeviceCountry, whose Init would otherwise load its own.
            if (config->multilingualExcelData) language.SetMultilingualTable(config->multilingualExcelData);
            language.ReadDeviceCountry();
            PlayerDataStore::Instance().LoadAll();
            // This lookup needs the language chosen above.
            ReportText(language.GetText("txt3"));
            Finish();
        },
        [address = address] { StopOnFailedAsset(address); });
}
