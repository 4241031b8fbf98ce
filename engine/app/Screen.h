#pragma once
// The size of what is drawn to, in pixels: the window's drawable, the offscreen surface, or the
// configured size when headless. The window updates it on resize.

namespace eng {

class Screen {
public:
    static int width() { return w; }
    static int height() { return h; }
    static float aspect() { return h > 0 ? float(w) / float(h) : 1.0f; }
    static bool fullScreen() { return full; }
    static void SetSize(int width, int height);
    static void SetFullScreenFlag(bool value) { full = value; }
    // The share of the display's pixels the 3D view is drawn at (debug aid), 0.1 to 1; the display
    // mode itself never changes.
    static float renderScale() { return scale; }
    static void SetRenderScale(float value) { scale = value < 0.1f ? 0.1f : (value > 1.f ? 1.f : value); }

private:
    static inline int w = 1280, h = 720;
    static inline bool full = false;
    static inline float scale = 1.0f;
};

}  // namespace eng
