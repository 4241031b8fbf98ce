#pragma once
// Start-up registration of the audio module: AudioSource and AudioListener with their template
// fields, and the WAV loader on the current engine's AssetStore. A clip field names an address.

#include "engine/reflect/FieldCodec.h"

#include <memory>

namespace eng {

class ComponentRegistry;
class AssetStore;
class AudioClip;

void RegisterAudio(ComponentRegistry& registry);
void RegisterAudioAssets(AssetStore& assets);

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, FieldContext& ctx, std::string& err);
};

}  // namespace eng
