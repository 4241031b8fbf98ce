#pragma once
// The engine as one looping sound on the player's motorbike: volume and pitch (always equal) rise
// with the throttle, fall without it, step up once with a speed gain, pulse at full power, drop in
// tunnels and move into the stereo field when steering. Acts only while a run controller exists.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng
class MotorMover;

class VehicleAudio : public eng::Component {
public:
    std::shared_ptr<eng::AudioClip> EngineSound;
    eng::Ref<eng::AudioSource> engineSource;
    eng::Ref<eng::AudioSource> hornSource;
    eng::Ref<MotorMover> rider;
    int speedStep = 30;
    // km/h.
    float lastSpeed = 0;
    int maxLevel = 1;
    int level = 0;
    float minVol_1 = 0.5f;
    float maxVol_1 = 0.65f;
    float minVol_2 = 0.6f;
    float maxVol_2 = 0.75f;
    float duration = 1;
    int cycleCountMax = 1;
    int cycles = 0;
    bool riseActive = false;
    bool wobbleActive = false;
    bool wobbleStarted = false;
    bool wobbleLow = false;
    float wobbleTime = 0;
    float upVolume = 0;
    float downVolume = 0;
    bool gasHeld = false;
    float releaseTimer = 0;
    float mInTunnelVolume = 0;
    bool dipActive = false;
    float dipTarget = 0;
    float targetVolume = 0;
    float currentVolume = 0;
    int pulseCount = 0;
    float pulseTimer = 0;
    float pulseEvery = 0;
    float pulseMin = 7;
    float pulseMax = 15;
    int pulseRounds = 0;
    float spatial = 0;

    void SetEngineOn(bool on);
    void ResetVolume();
    void OnEnterTunnel();
    void SetHorn(bool on);

    void OnEnable() override;
    void Update() override;

private:
    void Bind();
    bool bound = false;
};
