/*
 * Runs Dear ImGui on SDL and OpenGL: a statistics window toggled by F3, plus draw callbacks
 * registered from elsewhere. Events go in through ProcessEvent, and Render then builds and draws
 * one whole GUI frame. The callback list is shared by the class, so callbacks can be registered
 * before a layer is initialised. Until Init succeeds, and again after Shutdown, events and
 * rendering are ignored.
 */
#include "engine/render/ImGuiLayer.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>

namespace eng {

std::vector<ImGuiLayer::Callback>& ImGuiLayer::Callbacks() {
    static std::vector<Callback> callbacks;
    return callbacks;
}

ImGuiLayer::CallbackId ImGuiLayer::AddDrawCallback(std::function<void()> fn) {
    CallbackId id = nextId++;
    // The id comes from a counter, not the list position, so removing one callback leaves the
    // other ids valid.
    Callbacks().push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void ImGuiLayer::RemoveDrawCallback(CallbackId id) {
    auto& list = Callbacks();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Callback& c) { return c.id == id; }), list.end());
}

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(SDL_Window* window, void* glContext, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the executable
    io.LogFilename = nullptr;
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    // With the error code overload a failed lookup counts as no font instead of throwing, and
    // ImGui falls back to its built-in one.
    if (std::filesystem::exists(font, ec)) io.Fonts->AddFontFromFileTTF(font, 15.0f);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6.0f;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        error = "the SDL backend of the debug GUI did not start";
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "the OpenGL backend of the debug GUI did not start";
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    // Set only once both backends run; the failure paths above have already undone their own
    // steps, so Shutdown has nothing left to do after them.
    ready = true;
    current = this;
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!ready) return;
    // The backends keep their state in the ImGui context, so they go before it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    ready = false;
    // Another layer may have become current since, and it must stay so.
    if (current == this) current = nullptr;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (!ready) return;
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F3 && !event.key.repeat)
        showOverlay = !showOverlay;
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::Render(const RenderStats& stats, double stepSeconds, double realSeconds, size_t sceneObjects) {
    if (!ready) return;
    // Moving average that takes the first sample whole: from 16 ms, a 26 ms frame moves it to 14.4
    // + 2.6 = 17 ms.
    auto smooth = [](double& s, double v) { s = s <= 0 ? v : s * 0.9 + v * 0.1; };
    smooth(smoothedStep, stepSeconds);
    smooth(smoothedReal, realSeconds);
    ImGui_ImplOpenGL3_NewFrame();
    // Supplies the display size and elapsed time that ImGui::NewFrame reads, so it has to run
    // first.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (showOverlay) {
        ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.65f);
        ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
        if (ImGui::Begin("Debug overlay", nullptr, flags)) {
            // Offscreen and headless runs step a fixed time, so the step says nothing of speed:
            // the real frame time is the figure to read.
            ImGui::Text("real frame  %.2f ms  (%.0f fps)", smoothedReal * 1000.0, smoothedReal > 0 ? 1.0 / smoothedReal : 0.0);
            ImGui::Text("game step   %.2f ms", smoothedStep * 1000.0);
            ImGui::Text("render call %.2f ms wall, driver waits in", stats.cpuMs);
            ImGui::Text("  our prep  %.2f ms (cull, sort, batch)", stats.prepareMs);
            ImGui::Separator();
            ImGui::Text("draw calls  %d  (%d batched)", stats.drawCalls, stats.batches);
            ImGui::Text("triangles   %d", stats.triangles);
            ImGui::Text("objects     %d drawn, %d culled", stats.objects, stats.culled);
            ImGui::Text("scene       %zu objects", sceneObjects);
            ImGui::Text("particles   %d", stats.particles);
        }
        // ImGui requires End even when Begin returned false.
        ImGui::End();
    }
    // Copied, so a callback that adds or removes callbacks does not disturb this walk.
    walk.assign(Callbacks().begin(), Callbacks().end());
    // Runs between NewFrame and Render, so callbacks can submit their own windows.
    for (Callback& c : walk) (*c.fn)();
    // Drops the shared references, so removed callbacks can be freed, but keeps the storage for
    // the next frame.
    walk.clear();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace eng
