#include "gameplay/sound/VehicleAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

void VehicleAudio::SetEngineOn(bool) {}
void VehicleAudio::ResetVolume() {}
void VehicleAudio::OnEnterTunnel() {}
void VehicleAudio::SetHorn(bool) {}
void VehicleAudio::OnEnable() {}
void VehicleAudio::Update() {}
void VehicleAudio::Bind() {}
