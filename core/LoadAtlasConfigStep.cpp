/*
 * Loads the atlas configuration asynchronously and hands it to AtlasManager before finishing; a
 * failed load does not call Finish.
 */
#include "core/LoadAtlasConfigStep.h"

#include "core/AssetLoader.h"
#include "core/AtlasManager.h"
#include "data/AtlasSoConfig.h"

void LoadAtlasConfigStep::Execute() {
    ReportProgress(0.5f);
    std::weak_ptr<int> alive = Alive();
    AssetLoader::Instance().LoadAsync<AtlasSoConfig>(
        address,
        [this, alive](const eng::AssetHandle<AtlasSoConfig>& handle) {
            // Must precede any use of this, since the step may be gone by now.
            if (alive.expired()) return;
            ReportProgress(0.7f);
            AtlasManager::Instance().atlasSoConfig = handle.Shared();
            Finish();
        },
        [address = address] { StopOnFailedAsset(address); });
}
