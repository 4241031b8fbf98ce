/*
 * Drives one looping engine source whose volume is worked out in Update and then used as the pitch
 * as well. Bind sets up the sources once a run controller exists. In Update the stages run in a
 * fixed order, and each may change targetVolume: throttle or release, rise and wobble after a
 * speed step, tunnel blend, then the dip at full power. The volume written at the end is read back
 * from the source in the next frame, so a change to one stage carries into the following frames.
 * The horn is a second source, switched by SetHorn.
 */
#include "gameplay/sound/VehicleAudio.h"

#include "core/AudioManager.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <algorithm>
#include <cmath>

using eng::math::Clamp01;
using eng::math::MoveTowards;

namespace {
constexpr float kVolumeLift = 0.15f;
constexpr float kVolumeRate = 0.15f;  // per second, toward the throttle and release levels
constexpr float kFullPowerTolerance = 0.001f;

float PingPong(float t, float length) {
    // With length 1, t = 1.3 comes back as 2 - 1.3 = 0.7, so the value runs from 0 to 1 and back.
    const float m = std::fmod(t, 2 * length);
    return m <= length ? m : 2 * length - m;
}

float TurnSoundPer() {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    static const float kDefault = GameTotal_SO{}.turnSoundPer;
    return config && config->gameTotal_SO ? config->gameTotal_SO->turnSoundPer : kDefault;
}
}  // namespace

void VehicleAudio::OnEnable() { Bind(); }

// The same template shows in the menu's showcase: the engine sounds only inside a run.
void VehicleAudio::Bind() {
    // Called from OnEnable and again from Update, since the run controller may appear later. bound
    // also keeps the lift from being added twice: by default 0.5, 0.65, 0.6 and 0.75 become 0.65,
    // 0.8, 0.75 and 0.9.
    if (bound || !SceneGameCtrol::HasInstance()) return;
    bound = true;
    minVol_1 += kVolumeLift;
    maxVol_1 += kVolumeLift;
    minVol_2 += kVolumeLift;
    maxVol_2 += kVolumeLift;
    rider = GetComponent<MotorMover>();

    eng::AudioSource* engine = gameObject().AddComponent<eng::AudioSource>();
    eng::AudioSource* horn = gameObject().AddComponent<eng::AudioSource>();
    engine->playOnAwake = false;
    horn->playOnAwake = false;
    horn->SetClip(AudioManager::Instance().GetClip("moto honking"));
    horn->SetLoop(true);
    horn->SetVolume(1);
    if (!EngineSound) eng::Log::Warning("Sound", "VehicleAudio on '{}': no EngineSound clip; the engine is silent", name());
    engine->SetClip(EngineSound);
    engine->SetLoop(true);
    engine->SetVolume(minVol_1);
    engine->SetPitch(minVol_1);
    engine->SetSpatialBlend(0.1f);
    engineSource = engine;
    hornSource = horn;
    spatial = 0.1f;
    targetVolume = currentVolume = minVol_1;
    level = 0;
    lastSpeed = rider ? rider->GetSpeedKmh() : 0;
}

void VehicleAudio::SetEngineOn(bool on) {
    if (!AudioManager::sound_on) return;
    eng::AudioSource* source = engineSource.Get();
    if (!source) return;
    if (on) {
        source->Play();
    } else {
        source->Pause();
    }
}

void VehicleAudio::ResetVolume() {
    targetVolume = currentVolume = minVol_1;
    if (eng::AudioSource* source = engineSource.Get()) {
        source->SetVolume(minVol_1);
        source->SetPitch(minVol_1);
    }
    level = 0;
    if (MotorMover* mover = rider.Get()) lastSpeed = mover->GetSpeedKmh();
}

// A target of 0.9 gives a tunnel volume of 0.75, while 0.65 would give 0.5 and is held at 0.55.
void VehicleAudio::OnEnterTunnel() { mInTunnelVolume = std::max(0.55f, targetVolume - 0.15f); }

void VehicleAudio::SetHorn(bool on) {
    if (!AudioManager::sound_on) return;
    eng::AudioSource* horn = hornSource.Get();
    if (!horn) return;
    if (on) {
        // A horn already sounding is left alone, so repeated calls do not restart the loop.
        if (!horn->isPlaying() && horn->clip()) horn->Play();
    } else if (horn->isPlaying()) {
        horn->Stop();
    }
}

void VehicleAudio::Update() {
    Bind();
    eng::AudioSource* source = engineSource.Get();
    MotorMover* mover = rider.Get();
    if (!source || !mover || !AudioManager::sound_on || GameStateData::gameState == GameState::Finished || mover->isCrashed) return;
    const float dt = eng::Time::DeltaTime();
    const float kmh = mover->GetSpeedKmh();
    const PlayerInputSys* input = PlayerInputSys::TryGetInstance();
    const M_G_Road* road = M_G_Road::TryGetInstance();
    const bool inTunnel = road && road->isMotorInTunnel;
    // In a tunnel the throttle and release levels stop at the tunnel volume, so the blend below
    // settles there instead of 0.1 above it.
    const float tunnelCap = inTunnel ? mInTunnelVolume : 1.0f;

    if (input && input->gasPressed) {
        gasHeld = true;
        upVolume = std::min(level >= 1 ? maxVol_2 : maxVol_1, tunnelCap);
        // While a step is being played out, the wobble stage below sets the volume instead.
        if (!wobbleActive) targetVolume = MoveTowards(source->volume(), upVolume, kVolumeRate * dt);
        // Measured from the speed at the last step or release: from 40 km/h the next step comes at
        // 70 with speedStep 30.
        if (kmh - lastSpeed >= static_cast<float>(speedStep)) {
            lastSpeed = kmh;
            // wobbleStarted is cleared by letting go of the throttle, so one hold of the throttle
            // gives no second step after a wobble has begun.
            if (level < maxLevel && !wobbleStarted) {
                ++level;
                riseActive = true;
                wobbleActive = true;
                pulseMin = 7;
                pulseMax = 15;
                pulseEvery = eng::Random::Global().Range(pulseMin, pulseMax);
                pulseCount = 0;
                pulseTimer = 0;
                pulseRounds = 0;
                dipActive = false;
            }
        }
        releaseTimer = 0;
    } else {
        gasHeld = false;
        wobbleActive = wobbleStarted = wobbleLow = false;
        riseActive = false;
        downVolume = std::min(level >= 1 ? minVol_2 : minVol_1, tunnelCap);
        targetVolume = MoveTowards(source->volume(), downVolume, kVolumeRate * dt);
        lastSpeed = kmh;
        releaseTimer += dt;
        if (releaseTimer > 0.1f) {
            if (kmh - lastSpeed >= static_cast<float>(speedStep)) level = std::max(0, level - 1);
            releaseTimer = 0;
        }
    }

    if (wobbleActive) {
        if (riseActive) {
            // The rise climbs by 0.05 per second to maxVol_1; the wobble starts in the frame after
            // it ends.
            if (maxVol_1 > targetVolume) {
                targetVolume = source->volume() + 0.05f * dt;
                if (targetVolume >= maxVol_1) {
                    riseActive = false;
                    mover->RestartThrottleAnimation();
                }
            } else {
                riseActive = false;
            }
        } else {
            if (!wobbleStarted) {
                wobbleStarted = true;
                wobbleTime = 0;
                cycles = 0;
                wobbleLow = false;
            }
            wobbleTime += dt;
            const float v = duration > 0 ? PingPong(wobbleTime / duration, 1) : 0;
            targetVolume = maxVol_1 + (minVol_2 - maxVol_1) * v;
            // The wobble starts at its top, so a return there counts as a cycle once the low end
            // has been reached. By default it swings 0.8, 0.75, 0.8 in two seconds; the margin of
            // 0.01 catches frames that miss the exact ends.
            if (targetVolume < minVol_2 + 0.01f) wobbleLow = true;
            if (targetVolume >= maxVol_1 - 0.01f && wobbleLow) {
                wobbleLow = false;
                if (++cycles >= cycleCountMax) {
                    wobbleActive = false;
                    cycles = 0;
                }
            }
        }
    }

    // A frame of 0.02 s closes 3 percent of the gap to the tunnel volume.
    if (inTunnel) targetVolume += (mInTunnelVolume - targetVolume) * Clamp01(1.5f * dt);

    if (level == maxLevel && std::abs(targetVolume - maxVol_2) <= kFullPowerTolerance) {
        pulseTimer += dt;
        while (pulseTimer >= 1) {
            pulseTimer -= 1;
            ++pulseCount;
        }
        if (static_cast<float>(pulseCount) >= pulseEvery) {
            // The random wait is drawn from 7 to 15 seconds at first, then 9 to 17, then stays at
            // 11 to 19.
            if (pulseRounds < 2) {
                pulseMin += 2;
                pulseMax += 2;
            }
            ++pulseRounds;
            pulseEvery = eng::Random::Global().Range(pulseMin, pulseMax);
            pulseCount = 0;
            pulseTimer = 0;
            dipActive = true;
            // From 0.9 the dip goes to 0.765, after which a held throttle brings it back at
            // kVolumeRate.
            dipTarget = 0.85f * targetVolume;
            wobbleTime = 0;
            mover->RestartThrottleAnimation();
        }
    }

    if (dipActive) {
        wobbleTime += dt;
        targetVolume += (dipTarget - targetVolume) * (duration > 0 ? Clamp01(wobbleTime / duration) : 1.0f);
        if (wobbleTime >= 1) {
            targetVolume = dipTarget;
            dipActive = false;
        }
    }

    currentVolume = targetVolume;
    source->SetVolume(targetVolume);
    source->SetPitch(targetVolume);

    const float spatialTarget = input && std::abs(input->tilt) > 0.01f ? TurnSoundPer() : 0.0f;
    spatial = MoveTowards(spatial, spatialTarget, Clamp01(dt));
    source->SetSpatialBlend(spatial);
}
