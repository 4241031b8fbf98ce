#pragma once
// An offscreen GL surface for screenshot tests, made before the engine so that the UI draws into
// it (boot the harness with headless = false). After a frame, Read takes what was drawn; At and
// WritePng look at it.
//
//   std::string error;
//   auto surface = test::OffscreenSurface::Create(1280, 720, error);
//   if (!surface) GTEST_SKIP() << error;
//   test::TestEngine te{{.headless = false}};
//   ... te.Step(); surface->Read(); EXPECT_GT(surface->At(640, 360).r, 200);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {
class Window;
}

namespace test {

// The GL driver keeps allocations of its own for the life of the process: f runs with the leak
// checker looking away.
template <class F>
void OutsideLeakChecks(F&& f) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    f();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

struct Pixel {
    uint8_t r, g, b, a;
};

class OffscreenSurface {
public:
    // Null with the reason when there is no offscreen GL here. Sets the screen size.
    static std::unique_ptr<OffscreenSurface> Create(int width, int height, std::string& error);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    int width() const { return w; }
    int height() const { return h; }

    // Clears to opaque black, so a frame read later shows only what it drew.
    void Clear();
    // Takes the pixels drawn so far.
    void Read();
    // A pixel of the last Read, from the bottom-left; out of range answers transparent black.
    Pixel At(int x, int y) const;
    // The last Read as a PNG file, top row first.
    bool WritePng(const std::string& path) const;

private:
    OffscreenSurface() = default;

    std::unique_ptr<eng::Window> window;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // rows bottom to top, as GL reads them
};

}  // namespace test
