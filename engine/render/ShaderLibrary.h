#pragma once
// The engine's built-in shaders and the prelude every shader is compiled with.
//
// Vertex inputs of mesh shaders: 0 position, 1 normal, 2 colour, 3 uv; per instance 4-7 the
// model matrix, 8 a colour multiplier, 9 an added emission. Particle and flare shaders read a
// corner (location 0) and per-instance data from 4 on.

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Shader;

class ShaderLibrary {
public:
    // "Lit", "Unlit", "Sky", "Particle", "Flare", "Overlay", "Fallback" and the post passes
    // "Hidden/Bright", "Hidden/Blur", "Hidden/Composite"; null for other names.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // What a draw uses when its own shader fails to compile: plain vertex-coloured lighting.
    static const std::shared_ptr<Shader>& Fallback();
    // The frame block and the shared functions; compiled after "#version 330 core" and
    // "#define VERTEX_STAGE" or "#define FRAGMENT_STAGE".
    static const std::string& Prelude();
    // The frame block's binding point.
    static constexpr unsigned kFrameBlockBinding = 0;
};

}  // namespace eng
