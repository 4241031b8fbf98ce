#pragma once
// A headless engine with the UI registered, a canvas at a chosen screen size, and helpers to
// make UI objects in one line.

#include "support/TestEngine.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos{0, 0}, size{100, 100};
};

class UiTest : public ::testing::Test {
protected:
    explicit UiTest(int width = 1920, int height = 1080) {
        eng::Screen::SetSize(width, height);
    }
    ~UiTest() override { eng::Screen::SetSize(1280, 720); }

    eng::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        eng::RectTransform* rt = eng::RectTransform::Create(name);
        return rt->gameObject().AddComponent<eng::Canvas>();
    }
    static eng::RectTransform* Node(const std::string& name, eng::Transform& parent, const Place& p = {}) {
        eng::RectTransform* rt = eng::RectTransform::Create(name, &parent);
        rt->SetAnchors(p.anchorMin, p.anchorMax);
        rt->SetPivot(p.pivot);
        rt->SetSizeDelta(p.size);
        rt->SetAnchoredPosition(p.pos);
        return rt;
    }
    template <class T>
    static T* Add(const std::string& name, eng::Transform& parent, const Place& p = {}) {
        return Node(name, parent, p)->gameObject().template AddComponent<T>();
    }
    eng::UiSystem& ui() { return eng::UiSystem::Get(); }
    eng::EventSystem& events() { return ui().Events(); }
    // Lays out and batches as a frame would.
    void Frame() { te.Step(); }

    test::TestEngine te{test::TestEngine::Options{.registerGame = false}};
};

}  // namespace uitest
