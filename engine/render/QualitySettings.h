#pragma once
// The quality tier the game chose for the device (0 lowest to 3), and what it switches: post-
// processing runs from tier 2 up unless set apart.

namespace eng {

class QualitySettings {
public:
    static int level() { return tier; }
    static void SetLevel(int value);
    static bool postProcessing() { return post; }
    static void SetPostProcessing(bool on) { post = on; }

private:
    static inline int tier = 3;
    static inline bool post = true;
};

}  // namespace eng
