#pragma once
// Draws the canvases' batches with OpenGL 3.3: one vertex and index buffer per canvas (uploaded
// when its batches change), the UI shader (straight alpha, the renderer's blend), the glyph atlas
// on a second texture unit and per-vertex clip rectangles. Materials with a shader written for
// the UI vertex layout (VertexSource) replace the UI shader for their draws.

#include "engine/render/GlDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Canvas;
class GlyphAtlas;
class Shader;

class UiGlRenderer {
public:
    UiGlRenderer();
    ~UiGlRenderer();

    // Needs the GL context current.
    bool Init(std::string& error);
    void Draw(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight, GlyphAtlas& glyphs);

    // Inputs of UI shaders: 0 aPosition (canvas units), 1 aUV, 2 aColor, 3 aClip, 4 aKind;
    // uniforms uUiCanvas (x: pixels per unit), uUiScreen (width, height), _MainTex, _GlyphTex.
    static const char* VertexSource();
    static const char* FragmentSource();

private:
    struct CanvasGpu {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0;
        uint32_t generation = 0;
        bool seen = false;
    };
    CanvasGpu& Buffers(const Canvas& canvas);

    GlDevice device;
    std::shared_ptr<Shader> shader;
    std::unordered_map<const Canvas*, CanvasGpu> buffers;
    bool ready = false;
};

}  // namespace eng
