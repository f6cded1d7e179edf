// Frame time of the visual test scene grown to 300 UI quads with text, drawn
// offscreen through the window backend, against a bare SDL + GL loop of this
// file that draws the same 300 rectangles (the scene's own, as plain colour
// quads). Both wait for the GPU (llvmpipe) to finish each frame, so the
// figures are whole frames. The scene is measured twice: whole, and with its
// 3-D view switched off, which the bare loop has no counterpart for.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <SDL2/SDL.h>

#include <vector>

#include "harness/visual_scene.hpp"
#include "platform/bare_gl.hpp"
#include "platform/log.hpp"
#include "platform/sdl/window_backend.hpp"
#include "platform/systems/standard_systems.hpp"
#include "platform/ui/ui_draw_list.hpp"
#include "ratio_report.hpp"

namespace {

// The number of UI items the scene is filled up to.
constexpr int kUiQuads = 300;

// The corners run round the rectangle, so 0 and 2 are opposite each other; Frame relies on this
// when it cuts the quad into two triangles.
struct PlainQuad {
    engine::Vec2 corners[4];  // screen pixels: bottom-left, top-left, top-right, bottom-right
    engine::Color color;
};

// The rectangles the visual scene's UI draws, filled by BM_VisualSceneFrame for the bare loop.
std::vector<PlainQuad>& SceneQuads() {
    static std::vector<PlainQuad> quads;
    return quads;
}

// Times a step, a present and the wait for the GPU, on a scene topped up to kUiQuads items. After
// the timing it leaves the rectangles in SceneQuads for BM_BareGlQuads.
void BM_VisualSceneFrame(benchmark::State& state, bool with3d) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine::InstallStandardSystems(engine);
    engine::sdl::BackendOptions options;
    options.offscreen = true;
    options.sound = false;
    auto backend = engine::sdl::WindowBackend::Start(engine, options);
    if (!backend) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const visual_scene::Handles scene = visual_scene::Build(engine, engine::Sprite::Icon("picture-o"));
    engine.Step(1.0f / 60);
    // Counts what the scene already draws, so the grid adds only the rest: with 40 items present
    // it adds 260, and with 300 or more it adds none.
    const int present = static_cast<int>(engine::CollectUiDrawList(engine).size());
    visual_scene::AddQuadGrid(scene.canvas, std::max(0, kUiQuads - present));
    if (!with3d) engine.Find("Camera")->SetActive(false);
    // An untimed step, so the first update after adding the grid stays out of the figures.
    engine.Step(1.0f / 60);
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        backend->Present();
        glFinish();
    }
    // Google Benchmark may call this function several times, and it is registered twice; without
    // the clear the list would grow with each call.
    SceneQuads().clear();
    for (const engine::UiDrawItem& item : engine::CollectUiDrawList(engine)) {
        SceneQuads().push_back({{item.corners[0], item.corners[1], item.corners[2], item.corners[3]}, item.color});
    }
    state.counters["ui_items"] = static_cast<double>(SceneQuads().size());
    state.counters["draw_calls"] = backend->lastFrame().drawCalls();
}
// The middle argument becomes the part of the name after the slash, as in
// "BM_VisualSceneFrame/whole", which the comparisons at the end use.
BENCHMARK_CAPTURE(BM_VisualSceneFrame, whole, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VisualSceneFrame, ui_only, false)->Unit(benchmark::kMillisecond);

// The baseline: one shader, one buffer of coloured quads rebuilt each frame, one draw call.
class BareQuadLoop {
public:
    // Has to succeed before Frame is called. It stops at the first failure and leaves the later
    // handles null, which is how the destructor knows what there is to free.
    bool Open() {
        // Set before video starts, since SDL picks its driver then; the override priority also
        // beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // SDL reads these attributes when it makes the window and the context, so they come before
        // both.
        bench::RequestGameLikeContext();
        window_ = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return false;
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return false;
        program_ = Program();
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glEnableVertexAttribArray(0);
        // A vertex is six floats, 24 bytes: x and y at byte 0, then r, g, b and a from byte 8. The
        // vertex array records this layout together with the buffer bound at the time, so both are
        // bound first.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 6, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 6, reinterpret_cast<const void*>(sizeof(float) * 2));
        return true;
    }
    ~BareQuadLoop() {
        if (context_) {
            // GL objects can be deleted only while their context is there, so the context goes
            // after them and the window last.
            glDeleteBuffers(1, &buffer_);
            glDeleteVertexArrays(1, &vertexArray_);
            glDeleteProgram(program_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Frame(const std::vector<PlainQuad>& quads) {
        // Clearing keeps the vector's memory, so later frames with the same number of quads
        // allocate nothing here.
        vertices_.clear();
        for (const PlainQuad& quad : quads) {
            // Two triangles that share the diagonal from corner 0 to corner 2: six vertices a
            // quad, so 300 quads give 1,800 vertices.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const engine::Vec2 p = quad.corners[corner];
                // Turns pixels of the 540 x 960 window into clip space, -1 to 1: x = 135 gives 135
                // / 270 - 1 = -0.5, and y = 960 gives 1. Both count y from the bottom, so nothing
                // is flipped.
                vertices_.insert(vertices_.end(), {p.x / 270 - 1, p.y / 480 - 1, quad.color.r, quad.color.g, quad.color.b,
                                                   quad.color.a});
            }
        }
        glViewport(0, 0, 540, 960);
        glClearColor(0.1f, 0.1f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 6));
        SDL_GL_SwapWindow(window_);
        glFinish();
    }

private:
    static GLuint Program() {
        const char* vertex = "#version 330 core\nlayout(location=0) in vec2 p; layout(location=1) in vec4 c; out vec4 v;"
                             "void main(){ v = c; gl_Position = vec4(p, 0, 1); }";
        const char* fragment = "#version 330 core\nin vec4 v; out vec4 o; void main(){ o = v; }";
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            // Only marks the shader: GL keeps it while it is attached, and it goes when the
            // program is deleted.
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        return program;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint program_ = 0, vertexArray_ = 0, buffer_ = 0;
    std::vector<float> vertices_;
};

void BM_BareGlQuads(benchmark::State& state) {
    BareQuadLoop loop;
    if (!loop.Open()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    // The list is filled by the scene benchmark, which is registered earlier and so runs first. A
    // filter that leaves it out ends here with a message instead of timing empty frames.
    if (SceneQuads().empty()) {
        state.SkipWithError("BM_VisualSceneFrame has to run first: it gives the quads");
        return;
    }
    for (auto _ : state) loop.Frame(SceneQuads());
}
BENCHMARK(BM_BareGlQuads)->Unit(benchmark::kMillisecond);

// Both scene variants are set against the same bare loop, which draws the rectangles left by the
// last scene run.
[[maybe_unused]] const bool kCompared = bench::CompareAfterRun("BM_VisualSceneFrame/whole", "BM_BareGlQuads", 1.3);
[[maybe_unused]] const bool kComparedUi = bench::CompareAfterRun("BM_VisualSceneFrame/ui_only", "BM_BareGlQuads", 1.3);

}  // namespace
