#pragma once
// The layout check of the screen pictures: every visible rectangle under a screen's root lies
// inside the screen, and every text fits its rectangle above its smallest best-fit size.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

// A panel named skip (slid off screen on purpose) is left out, with all under it.
inline void ExpectOnScreen(eng::Transform& root, int w, int h, const std::string& what, const std::string& skip = "") {
    std::vector<eng::Transform*> stack{&root};
    while (!stack.empty()) {
        eng::Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject().activeInHierarchy() || (!skip.empty() && t->gameObject().name() == skip)) continue;
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
        auto* rect = dynamic_cast<eng::RectTransform*>(t);
        if (!rect || t == &root) continue;
        eng::Vec3 c[4];
        rect->GetWorldCorners(c);
        const std::string name = what + ": " + t->gameObject().name();
        EXPECT_GE(c[0].x, -0.5f) << name;
        EXPECT_GE(c[0].y, -0.5f) << name;
        EXPECT_LE(c[2].x, float(w) + 0.5f) << name;
        EXPECT_LE(c[2].y, float(h) + 0.5f) << name;
        auto* text = t->gameObject().GetComponent<eng::Text>();
        if (!text || text->text().empty()) continue;
        const std::string quoted = name + " \"" + text->text() + "\"";
        EXPECT_LE(text->renderedWidth(), rect->rect().width + 1) << quoted;
        EXPECT_LE(text->renderedHeight(), rect->rect().height + 1) << quoted;
        // A best-fit text that needs its smallest size may have been cut.
        if (text->resizeTextForBestFit()) {
            EXPECT_GT(text->fittedFontSize(), float(text->resizeTextMinSize())) << quoted;
        }
    }
}

}  // namespace test
