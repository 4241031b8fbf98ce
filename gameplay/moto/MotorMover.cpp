/*
 * Moves the player's motorbike through a run. Update reads the input, handles the road borders,
 * then steps speed, gearbox, engine, lean, position and wheelie in that order, while FixedUpdate
 * refreshes what follows from the motion: hand animation, lights, gauges and lane. The position
 * carried from frame to frame is lastLocalPosition, not the transform, because the transform also
 * receives a height correction for the wheelie. Awake must come first, as it sets the starting
 * speed, the border margin and the partners; FirstEnable then loads the stats and look of the
 * chosen bike. Short delays are counted in StepTimers at the head of Update, before the check that
 * may end the frame.
 */
#include "gameplay/moto/MotorMover.h"

#include "core/AssetLoader.h"
#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/moto/MotorLinks.h"
#include "gameplay/moto/MotorRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {
constexpr const char* kTag = "MotorMover";

// Tests the table pointer on every call, so values loaded later replace the built-in defaults
// without further work. Totals follows the same pattern.
const ComConstant& Constants() {
    static const ComConstant defaults;
    return M_Excel::comConstant ? *M_Excel::comConstant : defaults;
}

const GameTotal_SO& Totals() {
    static const GameTotal_SO defaults;
    return M_Excel::coreSoConfig && M_Excel::coreSoConfig->gameTotal_SO ? *M_Excel::coreSoConfig->gameTotal_SO : defaults;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", with or without the "#".
bool LooksLikeHexColor(std::string_view text) {
    // One leading "#" is dropped, so "#12F" is judged as three digits. A second "#" fails the
    // digit test, and an empty text fails the length test.
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // The cast matters: std::isxdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Returns a pointer into the player's own list, so it should not be kept across changes to that
// list. Null means no player data or a bike that is not owned; the stats then use upgrade level 0
// and painting is skipped.
const MotosData* OwnedRecord(int motoId) {
    auto& store = PlayerDataStore::Instance();
    if (!store.DPlayer) return nullptr;
    for (const MotosData& m : store.DPlayer->motos)
        if (m.motoID == motoId) return &m;
    return nullptr;
}
}  // namespace

const char* ToString(HeadlightState v) {
    switch (v) {
        case HeadlightState::Closed: return "Closed";
        case HeadlightState::LongInLight: return "LongInLight";
        case HeadlightState::ShortInDark: return "ShortInDark";
        case HeadlightState::LongInDark: return "LongInDark";
        case HeadlightState::ShortInTunnel: return "ShortInTunnel";
        case HeadlightState::LongInTunnel: return "LongInTunnel";
    }
    return "?";
}

// --- queries ----------------------------------------------------------------------------------

float MotorMover::GetZ() const { return transform().position().z; }
float MotorMover::GetX() const { return transform().position().x; }
eng::Vec3 MotorMover::GetPosition() const { return transform().position(); }
float MotorMover::GetLeanAngle() const { return transform().eulerAngles().z; }

float MotorMover::GetSteerInput() const {
    MotorLinks::InputView in;
    MotorLinks::ReadInput(in);
    // The player takes over steering by tilting beyond 0.1. Pressing gas or brake alone does not
    // do so: with a tilt of 0.05 and gas held, aiTilt still steers while the pedals follow the
    // player.
    if (isAIControl && std::fabs(in.tilt) <= 0.1f) return aiTilt;
    return in.tilt;
}

bool MotorMover::GasInput() const {
    MotorLinks::InputView in;
    MotorLinks::ReadInput(in);
    // Any clear player action, be it tilt, gas or brake, hands both pedals back to the player.
    // BrakeInput uses the same test, so the two cannot come from different drivers in one frame.
    if (isAIControl && std::fabs(in.tilt) <= 0.1f && !in.gas && !in.brake) return aiGas;
    return in.gas;
}

bool MotorMover::BrakeInput() const {
    MotorLinks::InputView in;
    MotorLinks::ReadInput(in);
    if (isAIControl && std::fabs(in.tilt) <= 0.1f && !in.gas && !in.brake) return aiBrake;
    return in.brake;
}

// --- lifecycle --------------------------------------------------------------------------------

void MotorMover::Awake() {
    isCrashed = false;
    wheelieState = WheelieState::Charging;
    lastGasAnim = false;
    lastBrakeAnim = false;
    // The gearbox relies on fixed places in this list: index 0 is reverse, 1 is neutral and
    // driving gears start at 2. A shorter list is replaced whole, so that at least one driving
    // gear exists.
    if (GearRatio.size() < 3) {
        eng::Log::Error(kTag, "{}: GearRatio has {} entries, needs reverse, neutral and a gear; using -3, 0, 5.5",
                        gameObject().name(), GearRatio.size());
        GearRatio = {-3, 0, 5.5f};
    }
    curRpm = MinEngineRPM;
    borderMargin = halfWidth * 0.5f;
    isScrapingLeft = isScrapingRight = false;
    isHorning = false;
    const float rcSpeed = RemoteConfigManager::Instance().configs.rc_speed;
    // The remote value raises the floor speed by a fraction: rc_speed 0.1 turns 20 km/h into 22.
    // Braking and coasting both stop at this floor, and the bike starts at it.
    minSpeed = 20 * (1 + rcSpeed) * GameStateData::oneOverMsToKmhFactor;
    curSpeed = minSpeed;
    MotorLinks::FindPartners(*this);
}

void MotorMover::OnEnable() {
    auto& bus = EventBus::Instance();
    bus.AddListener(Events::HornPressed, this, &MotorMover::OnHornPressed);
    bus.AddListener(Events::HornReleased, this, &MotorMover::OnHornReleased);
    bus.AddListener(Events::WheeliePressed, this, &MotorMover::OnWheeliePressed);
    // Outside a run (the garage shows the same template) the bike keeps its template look and stats.
    if (!firstEnableDone && MotorLinks::HasRunController()) {
        // Set only once a run controller exists, so a bike first enabled without one still gets
        // its setup on a later enable, and gets it once.
        firstEnableDone = true;
        FirstEnable();
    }
}

void MotorMover::Start() {
    // The run controller places the bike after building it; the first frame starts from there.
    lastLocalPosition = transform().localPosition();
}

// Undoes the registrations of OnEnable, so switching the bike off and on does not make one press
// arrive twice.
void MotorMover::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void MotorMover::OnDestroy() {
    // A non-empty address means a glove texture was requested and is still to be released;
    // clearing it keeps the release from happening twice.
    if (!gloveTextureAddress.empty()) {
        AssetLoader::Instance().Release<eng::Texture>(gloveTextureAddress);
        gloveTextureAddress.clear();
    }
}

void MotorMover::ApplyDefinitionStats() {
    int motoId = 0;
    auto& store = PlayerDataStore::Instance();
    if (store.DPlayer) motoId = store.DPlayer->currentMoto;
    const MotorDefinition def = MotorTable::GetMotor(motoId);
    const MotosData* owned = OwnedRecord(motoId);
    // The stats combine the bike's table row, the game totals and the owned upgrade level. Without
    // player data the row of bike 0 is used.
    const motor::Stats s = motor::ComputeStats(def, Totals(), owned ? owned->upLevel : 0, FinalGearRatio);
    maxSpeed = s.maxSpeed;
    maxAcceleration = s.maxAcceleration;
    handling = s.handling;
    braking = s.braking;
}

void MotorMover::FirstEnable() {
    ApplyDefinitionStats();

    auto& store = PlayerDataStore::Instance();
    // Gloves: the current hand row's texture on every glove renderer.
    if (store.DPlayer && M_Excel::coreSoConfig && M_Excel::coreSoConfig->motoHandsExcelData && !handRenderer.empty()) {
        const auto* hand = M_Excel::coreSoConfig->motoHandsExcelData->GetById(store.DPlayer->currentHand);
        if (!hand) {
            eng::Log::Error(kTag, "no hand row {} in MotoHandsExcelData; the gloves keep their template look", store.DPlayer->currentHand);
        } else if (!hand->tex_name.empty()) {
            // Stored before the load starts, because OnDestroy releases by this address and the
            // failure callback clears it.
            gloveTextureAddress = hand->tex_name;
            eng::Ref<MotorMover> self(this);
            AssetLoader::Instance().LoadAsync<eng::Texture>(
                gloveTextureAddress,
                [self](const eng::AssetHandle<eng::Texture>& h) {
                    // The load may finish after the bike is gone, so the reference is tested
                    // before its members are touched.
                    if (!self) return;
                    for (const auto& r : self->handRenderer)
                        if (r) r->SetPropertyTexture("_MainTex", h.Shared());
                },
                [self] {
                    // A failed load holds no reference to release.
                    if (self) self->gloveTextureAddress.clear();
                });
        }
    }

    if (store.DPlayer) {
        if (const MotosData* owned = OwnedRecord(store.DPlayer->currentMoto)) {
            if (!LooksLikeHexColor(owned->defaultColor))
                eng::Log::Error(kTag, "PLAYER motos[{}].defaultColor '{}' is not a colour; the bike is painted white", owned->motoID,
                                owned->defaultColor);
            MotorLinks::Paint(*this, CommonUtils::ParseHexColor(owned->defaultColor));
        }
    }

    // Fetched during this one-time setup only if the flare is active at that moment; FixedUpdate
    // checks the flag again before moving it.
    if (GameStateData::isLensFlareActive) lensFlareTransform = MotorLinks::LensFlareTransform();

    if (hasSpotlight && spotLight) {
        headlight = spotLight->gameObject().GetComponent<eng::Light>();
        if (headlight) {
            headlight->SetIntensity(4.6f);
            headlight->SetSpotAngle(65);
            headlight->SetRange(60);
        }
        // The lamp is configured first and then switched off, with both state fields set to Closed
        // to match the dark lamp.
        spotLight->gameObject().SetActive(false);
        headlightState = HeadlightState::Closed;
        lastHeadlightState = int(HeadlightState::Closed);
    }
    initialFarClip = MotorLinks::CameraInitialFarClip(*this, initialFarClip);
    lastLocalPosition = transform().localPosition();
}

bool MotorMover::FrameAllowed() const {
    if (!MotorLinks::RunStepAllowed()) return false;
    return GameStateData::gameState != GameState::Finished;
}

// --- timers standing in for routines ------------------------------------------------------------

void MotorMover::StepTimers(float dt) {
    StepBlink(dt);
    if (wheelieState == WheelieState::Preparing) {
        wheeliePrepTime += dt;
        if (wheeliePrepTime > 0.6f) {
            wheelieState = WheelieState::Wheeling;
            // The side comes from the previous frame's strafe, since timers run before this
            // frame's movement. A strafe of exactly 0 counts as left.
            isWheelingRight = curStrafe > 0;
        }
    }
    if (shiftRoutineRunning) {
        shiftTimer += dt;
        // With dt at 0.02 the timer passes 0.02 and 0.04 and ends the shift on the third step, at
        // 0.06.
        if (shiftTimer >= 0.05f) {
            isShifting = false;
            shiftRoutineRunning = false;
        }
    }
    // Step has to stand first: with the active test in front, || would skip Step during a fade and
    // the fade would stop advancing.
    if (tunnelFade.Step(curSpeed, dt) || tunnelFade.active) {
        const float ratio = M_Excel::coreSoConfig && M_Excel::coreSoConfig->weathers_SO
                                ? M_Excel::coreSoConfig->weathers_SO->tunnelLightRatio
                                : Weathers_SO().tunnelLightRatio;
        MotorLinks::SetLightScales(tunnelFade.LightScale(ratio));
        MotorLinks::CameraSetFarClip(*this, tunnelFade.FarClip(tunnelFarClip, initialFarClip));
    }
}

// --- each frame ------------------------------------------------------------------------------

void MotorMover::Update() {
    const float dt = eng::Time::DeltaTime();
    StepTimers(dt);
    if (stopMove || !FrameAllowed()) {
        // Whoever moves the bike while it stands (the run start, a test driver) moves it for good;
        // the height stays the bike's own.
        const eng::Vec3& p = transform().localPosition();
        lastLocalPosition.x = p.x;
        lastLocalPosition.z = p.z;
        return;
    }

    eng::Transform& tr = transform();
    // Discards what the last frame did to the transform after saving, above all the wheelie height
    // correction. Code that relocates a moving bike must therefore change lastLocalPosition too.
    tr.SetLocalPosition(lastLocalPosition);
    isScrapingLeft = isScrapingRight = false;

    const float left = GameStateData::terrainLeftBorder;
    const float right = GameStateData::terrainRightBorder;
    {
        const float x = tr.localPosition().x;
        // The way back in is wider than the contact line. With the left border at -10 and
        // halfWidth 0.5, contact starts below -9.75 but the flag returns only above -9. In
        // between, gas and new wheelies stay blocked and a further touch costs no more speed.
        if (!insideBorders && x > left + 2 * halfWidth && x < right - 2 * halfWidth) insideBorders = true;
    }

    const float steer = GetSteerInput();
    const bool braking_ = BrakeInput();
    // True means the bike crashed, and the rest of the frame must not move it.
    if (UpdateBorders(steer)) return;

    // Steering costs acceleration, more so at speed: half steer at 100 km/h leaves 0.75, and full
    // steer from 200 km/h leaves 0. It must be set before UpdateSpeed, which multiplies by it.
    leanFactor = 1 - std::fabs(steer) * std::min(GetSpeedKmh() * 0.005f, 1.0f);

    // The order counts: the gearbox picks a gear from the new speed, and the engine then derives
    // revolutions and torque from both. That torque drives the next frame.
    UpdateSpeed();
    UpdateGearbox();
    UpdateEngine();

    // For half a second after a side hit the gas has no effect and UpdateLean holds the lean to
    // one sign.
    if (sideHitLock) {
        sideHitTimer += dt;
        if (sideHitTimer > 0.5f) {
            sideHitLock = false;
            sideHitTimer = 0;
        }
    }

    UpdateLean(steer);

    curStrafe = curMotorRotation * Constants().speedRatioX * dt;
    eng::Vec3 p = tr.localPosition() + eng::Vec3(curStrafe, 0, curSpeed * dt);
    // One unit of overshoot is allowed, so that the next frame's UpdateBorders can still see the
    // bike past the line and react.
    p.x = std::clamp(p.x, left - 1, right + 1);
    tr.SetLocalPosition(p);
    // Saved before the rotation and height correction below, which would otherwise add up from
    // frame to frame.
    lastLocalPosition = p;

    UpdateWheelie();
    EventBus::Instance().Broadcast(Events::MotoWheelieSlider, curWheelieCharge);

    tr.SetRotation(eng::math::Euler(eng::Vec3(-curWheelieValue, 0, -curMotorRotation * 0.8f)));
    if (wheeliePos) {
        eng::Vec3 lp = tr.localPosition();
        // The tilt shifts the height of wheeliePos, so its world height is taken off after the
        // rotation is set, not before.
        lp.y -= wheeliePos->position().y;
        tr.SetLocalPosition(lp);
    }

    // Eases towards 10 degrees at full steer. With dt 0.02 it covers a fifth of the gap per frame:
    // 0, 2, 3.6 and so on; the clamp prevents overshoot on a long frame.
    handleRotateAmount += (steer * 10 - handleRotateAmount) * eng::math::Clamp01(10 * dt);
    if (handleWheelTrans)
        handleWheelTrans->SetLocalRotation(rotateHandleAroundY ? eng::math::Euler(eng::Vec3(0, handleRotateAmount, 0))
                                                               : eng::math::Euler(eng::Vec3(0, 0, -handleRotateAmount)));

    const float kmh = GetSpeedKmh();
    if (braking_)
        brakeShakeOffset += ((kmh - 20) * 5 - brakeShakeOffset) * eng::math::Clamp01(dt);
    else
        brakeShakeOffset = 0;
    MotorLinks::ShakeTarget(*this, brakeShakeOffset + kmh);

    // With rc_speed at 0 the floor is 20 km/h, so braking and coasting alone do not bring the bike
    // down here.
    if (kmh < 3) {
        isCrashed = true;
        Revive(false);
    }

    UpdateSpeedMeasure();
}

bool MotorMover::UpdateBorders(float steer) {
    eng::Transform& tr = transform();
    const float x = tr.localPosition().x;
    const float left = GameStateData::terrainLeftBorder;
    const float right = GameStateData::terrainRightBorder;
    const bool hitRight = x > right - borderMargin;
    // One side at most is reported; the right wins if the road is so narrow that both would match.
    const bool hitLeft = !hitRight && x < left + borderMargin;
    if (!hitRight && !hitLeft) return false;

    // Fast contact while the run is going ends in a crash. Anything slower is pushed back to the
    // margin and continues, so false can also mean that the border was touched.
    if (GetSpeedKmh() > Constants().minOvertakeSpeed && GameStateData::motorState == MotorState::Going) {
        Crash("border");
        return true;
    }
    CancelWheelie();
    eng::Vec3 p = tr.localPosition();
    p.x = hitRight ? right - borderMargin : left + borderMargin;
    p.y = 0;
    tr.SetLocalPosition(p);
    // The speed loss, sound and shake belong to the first contact, not to every frame along the
    // border. The loss stops at minSpeed: from 25 km/h with a floor of 20 the bike keeps 20, not
    // 12.
    if (insideBorders) {
        insideBorders = false;
        curSpeed = std::max(minSpeed, curSpeed - 13 * GameStateData::oneOverMsToKmhFactor);
        AudioManager::Instance().PlayEffect("collision_light");
        MotorLinks::ShakeCrash(*this, GetSpeedKmh());
    }
    // Scraping needs steering into the border that was hit; resting against it or steering away
    // leaves both flags false.
    if (!GameStateData::isInCrossroad) {
        if (hitRight && steer > 0) isScrapingRight = true;
        if (hitLeft && steer < 0) isScrapingLeft = true;
    }
    return false;
}

void MotorMover::UpdateLean(float steer) {
    const float dt = eng::Time::DeltaTime();
    // With handling 1000 and curSpeed 25 full steer aims at 2 + 1 + 10 = 13 degrees, or 23.4
    // during a wheelie. The same value also sets the sideways speed in Update, so a change here
    // alters both look and steering.
    const float target = (wheelieState == WheelieState::Wheeling ? 1.8f : 1.0f) * steer *
                         (handling * 0.002f + (curSpeed - 15) * 0.1f + 10);
    curMotorRotation += (target - curMotorRotation) * eng::math::Clamp01(leanSmoothing * dt);
    if (sideHitLock) {
        if (sideHitSide == HitSide::Left) curMotorRotation = std::min(curMotorRotation, 0.0f);
        if (sideHitSide == HitSide::Right) curMotorRotation = std::max(curMotorRotation, 0.0f);
    }
}

// --- wheelie --------------------------------------------------------------------------------

void MotorMover::OnWheeliePressed() {
    // The button works as a toggle through wheelieLatched. The first press needs a full charge and
    // a bike inside the borders; StepTimers then turns the preparation into the wheelie.
    if (wheelieState == WheelieState::Charged && insideBorders && !wheelieLatched) {
        wheelieLatched = true;
        wheelieState = WheelieState::Preparing;
        wheeliePrepTime = 0;
        if (MotorLinks::WheelieGuidePending()) {
            MotorLinks::CompleteWheelieGuide();
            MotorLinks::ResumeAfterGuide();
        }
        return;
    }
    // A second press during preparation gives the charge back, as none has been spent yet. During
    // the wheelie it drops whatever charge is left.
    if (wheelieLatched) {
        wheelieLatched = false;
        if (wheelieState == WheelieState::Preparing) {
            wheelieState = WheelieState::Charged;
        } else if (wheelieState == WheelieState::Wheeling) {
            wheelieState = WheelieState::Charging;
            curWheelieCharge = 0;
        }
    }
}

// Ends a wheelie from outside the button, such as on border contact, with the same charge rules as
// a second press. Clearing the latch lets the next press start anew.
void MotorMover::CancelWheelie() {
    wheelieLatched = false;
    if (wheelieState == WheelieState::Preparing) {
        wheelieState = WheelieState::Charged;
    } else if (wheelieState == WheelieState::Wheeling) {
        wheelieState = WheelieState::Charging;
        curWheelieCharge = 0;
    }
}

void MotorMover::UpdateWheelie() {
    const float dt = eng::Time::DeltaTime();
    if (wheelieState == WheelieState::Wheeling) {
        // Remembered while the front is up, because the landing shake needs it after
        // curWheelieValue has come down.
        lastWheelieAngle = curWheelieValue;
        wheelieTime += dt;
        wheelieFallTime = 0;
        curWheelieValue += (wheelieTargetAngle - curWheelieValue) * eng::math::Clamp01(5 * dt);
        // A full charge lasts about 8.3 seconds at 0.12 per second, while refilling at 0.05 per
        // second takes 20.
        curWheelieCharge -= 0.12f * dt;
        if (curWheelieCharge <= 0) {
            curWheelieCharge = 0;
            wheelieState = WheelieState::Charging;
            wheelieLatched = false;
        }
        return;
    }
    wheelieFallTime += dt;
    wheelieTime = 0;
    if (curWheelieValue > 0.1f) {
        // The drop grows with the square of the fall time: about 0.002 in the first frame of 0.02
        // s, 1.25 per frame after half a second.
        curWheelieValue -= 5 * wheelieFallTime * wheelieFallTime;
        // The limit lies just above the 0.1 of the outer test, so a fall cannot come to rest
        // between the two without being zeroed and shaking once.
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0;
            MotorLinks::ShakeLanding(*this, lastWheelieAngle);
        }
    }
    if (wheelieState == WheelieState::Charging) {
        curWheelieCharge += 0.05f * dt;
        if (curWheelieCharge >= 1) {
            curWheelieCharge = 1;
            wheelieState = WheelieState::Charged;
        }
    }
}

// --- each physics step ------------------------------------------------------------------------

void MotorMover::FixedUpdate() {
    // stopMove is not tested here, so gauges, lights and lane stay current while the bike is held
    // in place during a run.
    if (!FrameAllowed()) return;
    UpdateHandAnimation();
    if (lensFlareTransform && GameStateData::isLensFlareActive) {
        eng::Vec3 p = lensFlareTransform->localPosition();
        p.z = transform().localPosition().z + MotorLinks::LensFlarePositionZ();
        lensFlareTransform->SetLocalPosition(p);
    }
    UpdateHeadlight();
    UpdateTunnelLighting();
    UpdateGauges();
    UpdateLane();
}

// The throttle flag follows both press and release, but the brake trigger fires on the press
// alone; without the stored last state it would fire again in each step while held.
void MotorMover::UpdateHandAnimation() {
    const bool gas = GasInput();
    const bool brake = BrakeInput();
    if (rightHandAnimator) {
        if (gas != lastGasAnim) rightHandAnimator->SetBool("throttle", gas);
        if (brake && !lastBrakeAnim) rightHandAnimator->SetTrigger("brake");
    }
    lastGasAnim = gas;
    lastBrakeAnim = brake;
}

void MotorMover::RestartThrottleAnimation() {
    if (rightHandAnimator && rightHandAnimator->GetCurrentStateInfo().IsName("Throttle")) rightHandAnimator->Play("Throttle", 0);
}

void MotorMover::UpdateGauges() {
    const float kmh = GetSpeedKmh();
    // A maximum of 0 would divide by zero, so such a needle stays put. Otherwise the angle is
    // linear: with 0 degrees at zero, 180 at the maximum and a maximum of 240, a speed of 120
    // gives 90. Values beyond the maximum turn the needle further.
    if (hasAnalogSpeedIndicator && analogSpeedIndicator && maxAnalogSpeedIndicatorValue != 0) {
        const float v = isAnalogSpeedIndicatorMph ? kmh * 0.621371f : kmh;
        analogSpeedIndicator->SetLocalRotation(eng::math::Euler(eng::Vec3(
            0, analogSpeedIndicatorAngleAtZero + v * (analogSpeedIndicatorAngleAtMax - analogSpeedIndicatorAngleAtZero) / maxAnalogSpeedIndicatorValue,
            0)));
    }
    if (hasAnalogRpmIndicator && analogRpmIndicator && maxAnalogRpmIndicatorValue != 0) {
        analogRpmIndicator->SetLocalRotation(eng::math::Euler(eng::Vec3(
            0, 0, analogRpmIndicatorAngleAtZero + curRpm * (analogRpmIndicatorAngleAtMax - analogRpmIndicatorAngleAtZero) / maxAnalogRpmIndicatorValue)));
    }
    if (hasDigitalSpeedIndicator && digitalSpeedIndicatorText) {
        const float shown = (Constants().speedUnit == SpeedUnit::Mph ? kmh * 0.621371f : kmh) * Constants().speedRatio;
        const int value = int(std::trunc(shown));
        // The text is rebuilt only when the whole number changes. Each character becomes a sprite
        // named by its character code, so 72 is written as sprites 55 and 50.
        if (value != lastGaugeSpeed) {
            lastGaugeSpeed = value;
            gaugeText.clear();
            auto sprite = [this](char c) { fmt::format_to(std::back_inserter(gaugeText), "<sprite name=\"{}\">", int(c)); };
            for (char c : fmt::format("{}", value)) sprite(c);
            gaugeText += ' ';
            // The unit's own letters: a miles read-out labelled KMH would lie.
            for (char c : std::string_view(Constants().speedUnit == SpeedUnit::Mph ? "MPH" : "KMH")) sprite(c);
            digitalSpeedIndicatorText->SetText(gaugeText);
        }
    }
    if (hasDigitalRpmIndicator && digitalRpmIndicatorText) digitalRpmIndicatorText->SetText(fmt::format("{}", int(std::trunc(curRpm))));
    // Shifts the list index to the rider's count: index 2 shows 1, neutral shows 0 and reverse
    // shows -1.
    if (hasDigitalGearIndicator && digitalGearIndicatorText) digitalGearIndicatorText->SetText(fmt::format("{}", curGear - 1));
}

void MotorMover::UpdateLane() {
    const TrafficSegment* seg = MotorLinks::CurrentSegment();
    if (!seg) return;
    const float x = transform().localPosition().x;
    const float half = seg->laneWidth / 2;
    // Own lanes are scanned with rising x, opposite lanes with falling x, so index 0 is next to
    // the middle on both sides. With own lanes at 2 and 6, opposite ones at -2 and -6 and a width
    // of 4, x = -5 gives opposite lane 1 and x = 5 own lane 1.
    if (seg->hasOppositeLanes && !seg->lanes.empty() && x < seg->lanes[0] - half) {
        isOnOppositeLane = true;
        const int n = int(seg->oppositeLanes.size());
        // The outermost lane is the answer when no lane matches, and the max keeps the index at 0
        // for an empty list.
        laneId = std::max(n - 1, 0);
        for (int i = 0; i < n; ++i)
            if (x > seg->oppositeLanes[size_t(i)] - half) {
                laneId = i;
                break;
            }
    } else {
        isOnOppositeLane = false;
        const int n = int(seg->lanes.size());
        laneId = std::max(n - 1, 0);
        for (int i = 0; i < n; ++i)
            if (x < seg->lanes[size_t(i)] + half) {
                laneId = i;
                break;
            }
    }
    // Flips the side after the search, so laneId still refers to the list that was scanned.
    if (seg->hasOppositeLanes && Totals().driveOnLeft) isOnOppositeLane = !isOnOppositeLane;
}

void MotorMover::UpdateSpeedMeasure() {
    // Debug aid: Q measures the average speed over runTimerMax seconds (the arrow keys are the
    // input's own desktop mapping).
    using eng::Input;
    using eng::KeyCode;
    const float z = transform().localPosition().z;
    if (Input::GetKeyDown(KeyCode::Q) && !checkMath) {
        checkMath = true;
        runTimer = runTimerMax;
        measureStartZ = z;
    }
    if (checkMath) {
        runTimer -= eng::Time::DeltaTime();
        // The last frame usually overshoots, leaving runTimer below 0. Subtracting it yields the
        // real time, such as 5.01 s for a limit of 5, which the average needs; 100 m in 5 s is
        // logged as 72 km/h.
        const float elapsed = runTimerMax - runTimer;
        if (runTimer <= 0) {
            checkMath = false;
            const float dist = z - measureStartZ;
            eng::Log::Info(kTag, "measure: {:.2f} s, {:.2f} s left, {:.1f} m, {:.1f} km/h average", elapsed, std::max(runTimer, 0.0f),
                           dist, elapsed > 0 ? dist / elapsed * 3.6f : 0.0f);
        }
    }
}
