/*
 * Drives all sound once per frame from a hook in the Render phase. Update applies the global pause
 * and master volume, finds the listener's frame, then handles the playing sources and after them
 * the one-shots. Whatever holds a voice follows the device, while the rest runs on a clock
 * advanced here, so playback ends on time even in silence. Source calls between updates reach the
 * device through the On... methods.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Muting sets the gain to zero and leaves the clock running. The spatial blend pulls the position
// towards the listener: a source 10 units to the right with a blend of 0.5 is placed at 5, and
// with 0 it sits at the listener.
VoiceParams ParamsFor(const AudioSource& s, float scale, const Mat4& listenerInverse) {
    VoiceParams p;
    p.gain = s.mute() ? 0.0f : s.volume() * scale;
    p.pitch = s.pitch();
    p.loop = s.loop();
    p.minDistance = s.minDistance;
    p.maxDistance = s.maxDistance;
    if (s.spatialBlend() > 0) p.position = Vec3(listenerInverse * Vec4(s.transform().position(), 1)) * s.spatialBlend();
    return p;
}

// Moves a clock by dt at the given pitch; false once a clip without loop has run out.
bool Advance(float& playhead, float dt, float pitch, float length, bool loop) {
    playhead += dt * pitch;
    if (playhead < length) return true;
    // Carries the overshoot into the next round: at 4.9 of a 5-second clip, a step of 0.3 lands on
    // 0.2. The length check keeps fmod from dividing by zero.
    if (loop && length > 0) {
        playhead = std::fmod(playhead, length);
        return true;
    }
    playhead = 0;
    return false;
}

}  // namespace

AudioSystem::AudioSystem(Engine& e, AudioConfig config) : engine(e) {
    if (!config.silent) {
        std::string error;
        device = OpenAlBackend::Create(config.outputWav, error);
        if (!device) Log::Warning("audio", "{}; sound is silent", error);
    }
    // From here on device is never null, so the other methods use it unchecked.
    if (!device) device = std::make_unique<NullAudioBackend>();
    Log::Info("audio", "{}", device->Describe());
    hook = engine.AddHook(FramePhase::Render, [this] { Update(Time::UnscaledDeltaTime()); });
    current = this;
}

// The order matters: the hook captures this and goes first, and the voices are released while both
// current and device are still set, because ReleaseVoice reaches the backend through Current().
AudioSystem::~AudioSystem() {
    engine.RemoveHook(hook);
    for (AudioSource* s : AudioSource::Enabled()) s->ReleaseVoice();
    for (OneShot& o : oneShots)
        if (o.voice >= 0) device->Release(o.voice);
    oneShots.clear();
    if (current == this) current = nullptr;
    device.reset();
}

bool AudioSystem::IsNull() const { return device->IsNull(); }

int AudioSystem::VoicesInUse() const {
    int n = 0;
    for (const AudioSource* s : AudioSource::Enabled()) n += s->voice >= 0;
    for (const OneShot& o : oneShots) n += o.voice >= 0;
    return n;
}

// Saves the device's position first, so that time() is right while paused.
void AudioSystem::OnPause(AudioSource& s) {
    if (s.voice >= 0) {
        s.playhead = device->Offset(s.voice);
        device->Pause(s.voice);
    }
}

// Under the global pause the voice stays held; Update resumes it when that pause is lifted.
void AudioSystem::OnResume(AudioSource& s) {
    if (s.voice >= 0 && !AudioListener::pause()) device->Resume(s.voice);
}

void AudioSystem::OnStop(AudioSource& s) {
    if (s.voice >= 0) device->Release(s.voice);
    s.voice = -1;
}

void AudioSystem::OnSeek(AudioSource& s) {
    if (s.voice >= 0) device->Seek(s.voice, s.playhead);
}

// Only queues the play; the next Update tries to start it.
void AudioSystem::OnOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale) {
    OneShot o;
    o.source = &s;
    o.clip = std::move(clip);
    o.scale = std::max(scale, 0.0f);
    oneShots.push_back(std::move(o));
}

void AudioSystem::Update(float seconds) {
    bool paused = AudioListener::pause();
    // Acts only when the global pause changes. Sources paused on their own are passed over, so
    // lifting the global pause does not start them.
    if (paused != wasPaused) {
        for (AudioSource* s : AudioSource::Enabled())
            if (s->voice >= 0 && s->isPlaying()) paused ? device->Pause(s->voice) : device->Resume(s->voice);
        for (OneShot& o : oneShots)
            if (o.voice >= 0) paused ? device->Pause(o.voice) : device->Resume(o.voice);
        wasPaused = paused;
    }
    device->SetMasterGain(AudioListener::volume());
    float dt = paused ? 0.0f : std::max(seconds, 0.0f);

    Mat4 listenerInverse(1.0f);
    // Built from position and rotation only, so scale on the listener's object does not distort
    // distances.
    if (AudioListener* l = AudioListener::Active()) {
        const Transform& t = l->transform();
        listenerInverse = glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
    }

    // Copied: a source disabled by a callback elsewhere does not upset the walk.
    walk.assign(AudioSource::Enabled().begin(), AudioSource::Enabled().end());
    for (AudioSource* s : walk) {
        if (s->state != AudioSource::State::Playing) continue;
        const AudioClip* clip = s->clipRef.get();
        if (!clip || clip->frames() == 0) {
            s->Stop();
            continue;
        }
        VoiceParams p = ParamsFor(*s, 1.0f, listenerInverse);
        // A source without a voice asks again each frame. If one comes free after 3 seconds on the
        // clock, the clip starts there at 3 seconds and not from the beginning.
        if (s->voice < 0 && !paused) {
            s->voice = device->Acquire();
            if (s->voice >= 0) {
                device->Start(s->voice, *clip, s->playhead, p);
                s->voiceFresh = true;
            }
        } else if (s->voice >= 0) {
            device->Update(s->voice, p);
        }
        if (s->voice >= 0) {
            // A voice started this frame has not played yet; its offset is read from the next.
            if (!s->voiceFresh) {
                if (device->Finished(s->voice)) {
                    s->Stop();
                    continue;
                }
                s->playhead = device->Offset(s->voice);
            }
        } else if (!Advance(s->playhead, dt, s->pitch(), clip->length(), s->loop())) {
            // No voice: the clock runs here.
            s->Stop();
            continue;
        }
        // Cleared after the check above, so only the update that started the voice skips reading
        // it back.
        s->voiceFresh = false;
    }

    for (size_t i = 0; i < oneShots.size();) {
        OneShot& o = oneShots[i];
        AudioSource* s = o.source.Get();
        // A one-shot ends early when its source is gone or disabled.
        bool alive = s && s->isActiveAndEnabled();
        if (alive) {
            VoiceParams p = ParamsFor(*s, o.scale, listenerInverse);
            p.loop = false;
            // Unlike a source, a one-shot asks for a voice only in its first update. If it gets
            // none, it stays silent and its clock runs for the clip's length.
            if (o.voice < 0 && o.fresh && !paused) {
                o.voice = device->Acquire();
                if (o.voice >= 0) device->Start(o.voice, *o.clip, 0, p);
            } else if (o.voice >= 0) {
                device->Update(o.voice, p);
                alive = !device->Finished(o.voice);
            }
            if (o.voice < 0) alive = Advance(o.playhead, dt, s->pitch(), o.clip->length(), false);
            o.fresh = false;
        }
        if (!alive) {
            if (o.voice >= 0) device->Release(o.voice);
            // Fills the gap with the last entry and leaves i where it is, so the moved one is
            // handled next: removing B from A, B, C leaves A, C. The order of the list is not
            // kept.
            oneShots[i] = std::move(oneShots.back());
            oneShots.pop_back();
            continue;
        }
        ++i;
    }
    // Passes the real frame time and not dt, which is zero during the global pause.
    device->EndFrame(std::max(seconds, 0.0f));
}

}  // namespace eng
