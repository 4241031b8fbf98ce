/*
 * Registers the engine sound component with its clip, speed step, volume levels and wobble timing
 * under their member names.
 */
#include "gameplay/sound/RegisterSound.h"

#include "engine/audio/AudioModule.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/sound/VehicleAudio.h"

void RegisterSound(eng::ComponentRegistry& registry) {
    // The four volumes here are the values before Bind adds its lift of 0.15 in a run.
    registry.Register<VehicleAudio>("VehicleAudio")
        .Field("EngineSound", &VehicleAudio::EngineSound)
        .Field("speedStep", &VehicleAudio::speedStep)
        .Field("maxLevel", &VehicleAudio::maxLevel)
        .Field("minVol_1", &VehicleAudio::minVol_1)
        .Field("maxVol_1", &VehicleAudio::maxVol_1)
        .Field("minVol_2", &VehicleAudio::minVol_2)
        .Field("maxVol_2", &VehicleAudio::maxVol_2)
        .Field("duration", &VehicleAudio::duration)
        .Field("cycleCountMax", &VehicleAudio::cycleCountMax);
}
