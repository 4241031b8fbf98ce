/*
 * Connects the audio components to templates and WAV files to the asset store. Registration binds
 * each template field either straight to a member or to a setter, and the clip codec turns an
 * address into a loaded clip while a template is being read.
 */
#include "engine/audio/AudioModule.h"

#include "engine/asset/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"

namespace eng {

// Null clears the clip, and a value that is neither null nor a string is an error. An address that
// yields no clip only logs a warning and still succeeds with an empty pointer, as does any address
// read while no engine exists.
bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, FieldContext&,
                                                  std::string& err) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        err = "expected a clip address";
        return false;
    }
    const std::string& address = j.get_ref<const std::string&>();
    out = Engine::Exists() ? Engine::Current().Assets().LoadNow<AudioClip>(address) : nullptr;
    if (!out) Log::Warning("audio", "clip '{}' not found; the source stays silent", address);
    return true;
}

void RegisterAudioAssets(AssetStore& assets) { assets.RegisterLoader<AudioClip>({".wav"}, &AudioClip::LoadWav); }

// Without an engine the components are still registered, but the WAV loader is not.
void RegisterAudio(ComponentRegistry& registry) {
    if (Engine::Exists()) RegisterAudioAssets(Engine::Current().Assets());
    // Volume, pitch and spatialBlend go through their setters so that template values are clamped:
    // a volume of 1.7 is stored as 1. The other fields are written to the members directly, some
    // of them private, which is why AudioSource names this function a friend.
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipRef)
        .Custom("volume", [](AudioSource& s, const nlohmann::json& j, FieldContext& c, std::string& e) {
            float v = 1;
            if (!FieldCodec<float>::Read(j, v, c, e)) return false;
            s.SetVolume(v);
            return true;
        })
        .Custom("pitch", [](AudioSource& s, const nlohmann::json& j, FieldContext& c, std::string& e) {
            float v = 1;
            if (!FieldCodec<float>::Read(j, v, c, e)) return false;
            s.SetPitch(v);
            return true;
        })
        .Custom("spatialBlend", [](AudioSource& s, const nlohmann::json& j, FieldContext& c, std::string& e) {
            float v = 0;
            if (!FieldCodec<float>::Read(j, v, c, e)) return false;
            s.SetSpatialBlend(v);
            return true;
        })
        .Field("loop", &AudioSource::looping)
        .Field("mute", &AudioSource::muted)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace eng
