/*
 * Pairs an offscreen GL window with a copy of its pixels in memory. Create opens the window and
 * sets the engine's global screen size, and the destructor undoes both. Clear and Read talk to GL,
 * while At and WritePng look only at the copied pixels, so they have nothing to show until Read
 * has run.
 */
#include "support/OffscreenSurface.h"

#include "engine/app/Screen.h"
#include "engine/app/Window.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test {

namespace {


}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::Create(int width, int height, std::string& error) {
    eng::WindowConfig wc;
    wc.width = width;
    wc.height = height;
    wc.offscreen = true;
    std::unique_ptr<OffscreenSurface> surface(new OffscreenSurface());
    OutsideLeakChecks([&] { surface->window = eng::Window::Create(wc, error); });
    if (!surface->window) return nullptr;
    // The size GL really draws at is taken from the window, since it can differ from the one asked
    // for.
    surface->w = surface->window->drawableWidth();
    surface->h = surface->window->drawableHeight();
    eng::Screen::SetSize(surface->w, surface->h);
    return surface;
}

OffscreenSurface::~OffscreenSurface() {
    // Reset by hand, so that the window closes while the leak checker is paused, not later with
    // the other members.
    OutsideLeakChecks([&] { window.reset(); });
    eng::Screen::SetSize(1280, 720);
}

void OffscreenSurface::Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OffscreenSurface::Read() {
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

Pixel OffscreenSurface::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h || rgba.empty()) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenSurface::WritePng(const std::string& path) const {
    if (rgba.empty()) return false;
    // Opaque, as the screen shows it (blending leaves the target's alpha below one), and top row first.
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> file(rgba.size());
    // With h = 720, file row 0 is copied from GL row 719.
    for (int y = 0; y < h; ++y) std::copy_n(&rgba[size_t(h - 1 - y) * row], row, &file[size_t(y) * row]);
    for (size_t i = 3; i < file.size(); i += 4) file[i] = 255;
    return stbi_write_png(path.c_str(), w, h, 4, file.data(), int(row)) != 0;
}

}  // namespace test
