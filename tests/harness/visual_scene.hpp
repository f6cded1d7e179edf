/*
 * Build creates the canvas and its background, has BuildWidgets fill the upper part of the screen
 * and Build3d the lower, and returns Handles to the objects a test may want to change later. Both
 * builders take their positions from Layout, and a test that makes its own default Layout gets the
 * same numbers, so a changed field moves the drawing and the checks together. Place turns top-left
 * pixel boxes into UI coordinates, and ScreenOf turns 3-D points into pixels. AddQuadGrid is
 * separate and adds load to a canvas that already exists.
 */
#pragma once
// The visual test scene, shared by the render tests and the frame-time
// benchmark: every widget kind, rich text with colours, the eight languages
// with icons, and below them a 3-D view with a lit cube, a dissolving quad,
// particles and a 3-D label. Everything sits at fixed places on a 540x960
// screen (canvas scale 1), given here in pixels from the top-left, so tests
// know where to look.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_builder.hpp"

namespace visual_scene {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// A rectangle on the screen in pixels, from the top-left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    // Halves are whole-number divisions, so an odd size rounds down. The title box {20, 16, 500,
    // 40} has its centre at (270, 36).
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
};

constexpr Color kBackground = Color::FromBytes(24, 26, 34);
constexpr Color kTrack = Color::FromBytes(60, 60, 70);
constexpr Color kFill = Color::FromBytes(40, 200, 90);
constexpr Color kRounded = Color::FromBytes(230, 120, 40);
constexpr Color kRow = Color::FromBytes(70, 110, 200);
constexpr Color kSky = Color::FromBytes(20, 40, 70);
constexpr Color kQuadColor = Color::FromBytes(230, 80, 50);
constexpr float kAmbient = 0.2f;
// The light shines along (sin 60°, 0, cos 60°): a quad facing the camera gets cos 60° = 0.5 of it.
constexpr float kLightYaw = 60;

inline const std::vector<std::string>& LanguageLines() {
    static const std::vector<std::string> lines = {
        "\uf1fc English: Paint the picture",       "\uf005 Русский: Нарисуй картину",
        "\uf0e7 Deutsch: Male das Bild",           "\uf004 Español: Pinta el cuadro",
        "\uf091 Português: Pinte o quadro",        "\uf06b 中文：画出这幅画",
        "\uf0a2 日本語：絵を描こう",                 "\uf03e 한국어: 그림을 그리세요",
    };
    return lines;
}

// Where the checks look.
struct Layout {
    Box title{20, 16, 500, 40};
    Box solid{20, 70, 90, 60};
    Box rounded{130, 70, 90, 60};
    Box sprite{240, 70, 60, 60};
    Box iconStar{320, 70, 60, 60};
    Box iconBrush{400, 70, 60, 60};
    Box barTrack{20, 150, 300, 30};
    // With the 300 pixel track starting at x = 20, the filled part is 180 pixels wide and ends at
    // x = 200.
    float barFill = 0.6f;
    Box verticalTrack{340, 140, 30, 80};
    // Filled from the bottom: 0.3 of 80 is 24 pixels, so on a track ending at y = 220 the fill
    // starts at y = 196.
    float verticalFill = 0.3f;
    Box radial{400, 140, 80, 80};
    float radialFill = 0.25f;  // from the top, clockwise: the top-right quarter
    Box button{20, 200, 150, 50};
    Box toggle{190, 200, 50, 50};
    Box input{260, 230, 260, 40};
    // Lower than its content: four rows of 40 with three gaps of 10 need 190 pixels, and only 70
    // are shown. That is room for one row, a gap and 20 pixels of the next.
    Box scrollView{20, 270, 500, 70};
    int rowHeight = 40;
    int rowSpacing = 10;
    Box firstLanguage{20, 350, 500, 36};
    int languageStep = 40;
    // The 3-D view: the bottom 288 pixels, an orthographic camera 3 units high.
    Box view3d{0, 672, 540, 288};
    // Ties the camera to ScreenOf: 288 / 96 = 3 units of height and 540 / 96 = 5.625 of width. A
    // point is on the screen only while x stays within 2.8125 and y within 1.5 of the middle.
    float pixelsPerUnit = 96;
    Vec3 cubeAt{-1.75f, 0, 0};
    Vec3 lampAt{-2.6f, 0.8f, -1.2f};
    Vec3 quadAt{0.15f, -0.2f, 0};
    float quadSide = 1.6f;
    Vec3 particlesAt{1.9f, -0.2f, 0};
    Vec3 labelAt{0, 1.05f, 0};

    // Index counts from 0. The eighth line starts at 350 + 7 * 40 = 630 and ends at 666, just
    // above the 3-D view at 672, so a further line would run into it.
    Box LanguageLine(int index) const {
        return {firstLanguage.x, firstLanguage.y + languageStep * index, firstLanguage.width, firstLanguage.height};
    }
    // A world point of the 3-D view on the screen.
    Vec2 ScreenOf(const Vec3& world) const {
        // The world origin is at the middle of the view, and y changes sign because pixels count
        // downwards. Depth plays no part with an orthographic camera. The quad at (0.15, -0.2)
        // lands at about (284.4, 835.2).
        return {view3d.x + view3d.width * 0.5f + world.x * pixelsPerUnit,
                view3d.y + view3d.height * 0.5f - world.y * pixelsPerUnit};
    }
    // The casts drop fractions: half of 1.6 units is 76.8 pixels and becomes 76, which gives {208,
    // 759, 152, 152}. The drawn square spans about 207.6 to 361.2 across, so the box stays just
    // inside its edges.
    Box QuadBox() const {
        const Vec2 centre = ScreenOf(quadAt);
        const int half = static_cast<int>(quadSide * 0.5f * pixelsPerUnit);
        return {static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - half, 2 * half, 2 * half};
    }
};

// Plain pointers that own nothing and are null until the builders run: Build sets the canvas,
// BuildWidgets the input field, and Build3d the other three.
struct Handles {
    engine::Canvas* canvas = nullptr;
    engine::MeshRenderer* dissolving = nullptr;
    engine::GameObject* lamp = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::InputField* input = nullptr;
};

// Anchors the rect to its parent's top-left corner, so the parent's size does not stretch it. UI y
// grows upwards, hence the minus sign: a box at (20, 16) gets the anchored position (20, -16).
// Returns the same rect so that calls can be nested.
inline engine::RectTransform* Place(engine::RectTransform* rect, const Box& box) {
    rect->SetAnchor(Vec2(0, 1), Vec2(0, 1));
    rect->SetAnchoredPosition(Vec2(static_cast<float>(box.x), -static_cast<float>(box.y)));
    rect->SetSizeDelta(Vec2(static_cast<float>(box.width), static_cast<float>(box.height)));
    return rect;
}

inline engine::Image* PlacedImage(engine::GameObject* parent, const std::string& name, const Box& box, Color color,
                                  float cornerRadius = 0) {
    // Created with zero position and size, because Place sets the real ones on the next line.
    auto* image = engine::UiBuilder::CreatePanelAt(parent, name, Vec2(0, 1), Vec2(0), Vec2(0), color, cornerRadius);
    Place(image->gameObject()->transform().rect(), box);
    return image;
}

inline engine::Label* PlacedLabel(engine::GameObject* parent, const std::string& name, const Box& box,
                                  const std::string& text, float size, Color color) {
    // The box belongs to a holder rect and the text is its child. With wrapping off, a text wider
    // than the box stays on one line instead of moving the glyphs to places the checks do not
    // expect.
    engine::RectTransform* holder = Place(engine::UiBuilder::CreateRect(parent, name, Vec2(0)), box);
    auto* label = engine::UiBuilder::CreateLabel(holder->gameObject(), "Text", text, size, color, engine::TextAnchor::MiddleLeft);
    label->SetWrap(false);
    return label;
}

inline engine::Image* FilledImage(engine::GameObject* parent, const std::string& name, const Box& box,
                                  engine::FillMethod method, int origin, float amount) {
    // The track is created first so that the fill, its later sibling in the same box, is drawn
    // over it. The object called name is the fill; the track gets the added suffix.
    PlacedImage(parent, name + "Track", box, kTrack);
    engine::Image* fill = PlacedImage(parent, name, box, kFill);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(method);
    // The number is read according to the fill method, so the two must match, as in kFillLeft with
    // Horizontal or kRadialTop with Radial360.
    fill->SetFillOrigin(origin);
    fill->SetFillAmount(amount);
    return fill;
}

// A cube with one flat colour per face pair and flat normals.
inline engine::MeshPtr Cube(float side) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float h = side * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const Color colors[3] = {Color::FromBytes(90, 160, 240), Color::FromBytes(240, 210, 80), Color::FromBytes(200, 90, 200)};
    for (int face = 0; face < 6; ++face) {
        const Vec3 n = normals[face];
        // Picks an axis that lies in the face: y for the two x faces, x for the other four. The
        // cross product then gives the second one, and the corners run the same way round the
        // normal on every face.
        const Vec3 u = std::abs(n.x) > 0.5f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const Vec3 v = glm::cross(n, u);
        // Taken before the face's own vertices are added. Faces share no vertices, because each
        // corner needs a different normal per face, so there are 24; face 2 starts at 8 and uses
        // 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            // The normal moves the corner out to the face and u and v move it sideways, all scaled
            // by half the side: for a side of 1.3 every coordinate is 0.65 or -0.65. Dividing the
            // face number by 2 gives opposite faces the same colour.
            mesh->vertices.push_back({(n + u * corner.x + v * corner.y) * h, n, colors[face / 2]});
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// A square in the x-y plane facing -z (the camera's side).
inline engine::MeshPtr Quad(float side, Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float h = side * 0.5f;
    for (const Vec2 corner : {Vec2(-h, -h), Vec2(h, -h), Vec2(h, h), Vec2(-h, h)}) {
        // The normal is written out as -z, towards the camera at z = -10, and the corners lie
        // around the origin so that the object's position is the square's centre.
        mesh->vertices.push_back({Vec3(corner, 0), Vec3(0, 0, -1), color});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The 3-D part: camera, lights, lit cube, dissolving quad, particles, 3-D label.
inline void Build3d(engine::Engine& engine, const Layout& layout, Handles& handles, float dissolve) {
    engine::GameObject* cameraObject = engine.CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(Vec3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height: 288 / 96 * 0.5 = 1.5 units. ScreenOf
    // relies on this scale.
    camera->orthographicSize = layout.view3d.height / layout.pixelsPerUnit * 0.5f;
    camera->backgroundColor = kSky;
    // The viewport is a fraction of the screen measured from the bottom: 288 / 960 = 0.3. The 960
    // is the screen height the layout is made for, so another height would put the view out of
    // step with view3d.
    camera->viewportRect = {0, 0, 1, static_cast<float>(layout.view3d.height) / 960.0f};

    // Current() may be null, and then the ambient light is left alone.
    if (auto* lighting = engine::Lighting::Current()) lighting->ambientColor = Color{kAmbient, kAmbient, kAmbient, 1};
    engine::GameObject* lightObject = engine.CreateObject("Sun");
    lightObject->transform().SetEulerAngles(Vec3(0, kLightYaw, 0));
    lightObject->AddComponent<engine::Light>();

    handles.lamp = engine.CreateObject("Lamp");
    handles.lamp->transform().SetPosition(layout.lampAt);
    auto* lamp = handles.lamp->AddComponent<engine::Light>();
    lamp->type = engine::LightType::Point;
    lamp->color = Color::FromBytes(255, 200, 150);
    lamp->intensity = 2;
    // Reaches the cube's centre, about 1.67 units from the lamp, but falls short of the quad's
    // centre at about 3.16.
    lamp->range = 2.5f;

    engine::GameObject* cube = engine.CreateObject("Cube");
    cube->transform().SetPosition(layout.cubeAt);
    cube->transform().SetEulerAngles(Vec3(25, 35, 0));
    auto* cubeRenderer = cube->AddComponent<engine::MeshRenderer>();
    cubeRenderer->mesh = Cube(1.3f);
    cubeRenderer->sharedMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Lit);

    engine::GameObject* quad = engine.CreateObject("Picture");
    quad->transform().SetPosition(layout.quadAt);
    handles.dissolving = quad->AddComponent<engine::MeshRenderer>();
    handles.dissolving->mesh = Quad(layout.quadSide, kQuadColor);
    handles.dissolving->sharedMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Dissolve);
    handles.dissolving->material().SetFloat("_DissolveAmount", dissolve);

    engine::GameObject* sparks = engine.CreateObject("Sparks");
    sparks->transform().SetPosition(layout.particlesAt);
    auto* system = sparks->AddComponent<engine::ParticleSystem>();
    // Neither starting by itself nor emitting over time, the system holds just the 40 particles
    // emitted below, and the lifetime of 100 keeps them from running out during a test.
    system->main.playOnAwake = false;
    system->main.startLifetime = 100;
    system->main.startSpeed = engine::FloatRange(0.2f, 0.6f);
    system->main.startSize = engine::FloatRange(0.15f, 0.3f);
    system->main.startColor = Color::FromBytes(255, 230, 60);
    system->shape.type = engine::ParticleShapeType::Sphere;
    system->shape.radius = 0.3f;
    system->emission.rateOverTime = 0;
    // The seed and all the settings above come before Emit, which draws the particles' random
    // values from them; seeding afterwards would leave this burst different from run to run.
    system->SetRandomSeed(7);
    system->Emit(40);
    handles.particles = system;

    engine::GameObject* label = engine.CreateObject("Name");
    label->transform().SetPosition(layout.labelAt);
    auto* text = label->AddComponent<engine::TextMesh3D>();
    text->text = "Sunflowers <color=#ffd040>75%</color>";
    text->fontSize = 0.32f;
    text->alignment = engine::TextMeshAlignment::Center;
    text->anchor = engine::TextMeshAnchor::MiddleCenter;
}

inline void BuildWidgets(engine::GameObject* root, const Layout& layout, Handles& handles,
                         const engine::SpritePtr& sprite) {
    using engine::UiBuilder;
    // The colour tags cover six digits, eight digits with alpha, and a five-digit value that fits
    // neither form, so the line also shows how the text parser treats an odd tag.
    PlacedLabel(root, "Title", layout.title,
                "<b>Brushwork</b> <color=#ff3030>red</color> <color=#30ff30cc>green</color> "
                "<size=18>small</size> <color=#fffff>odd</color>",
                28, Color::White());
    PlacedImage(root, "Solid", layout.solid, Color::FromBytes(200, 60, 160));
    PlacedImage(root, "Rounded", layout.rounded, kRounded, 20);
    engine::Image* picture = PlacedImage(root, "Sprite", layout.sprite, Color::White());
    picture->SetSprite(sprite);
    PlacedImage(root, "Star", layout.iconStar, Color::FromBytes(255, 210, 60))->SetSprite(engine::Sprite::Icon("star"));
    PlacedImage(root, "Brush", layout.iconBrush, Color::White())->SetSprite(engine::Sprite::Icon("paint-brush"));

    FilledImage(root, "Bar", layout.barTrack, engine::FillMethod::Horizontal, engine::kFillLeft, layout.barFill);
    FilledImage(root, "Column", layout.verticalTrack, engine::FillMethod::Vertical, engine::kFillBottom, layout.verticalFill);
    engine::Image* radial =
        FilledImage(root, "Timer", layout.radial, engine::FillMethod::Radial360, engine::kRadialTop, layout.radialFill);
    radial->SetFillClockwise(true);

    // Made with no size of its own; Place gives it the layout's box.
    engine::Button* button = UiBuilder::CreateButton(root, "Button", "Upgrade", Vec2(0));
    Place(button->gameObject()->transform().rect(), layout.button);

    engine::Image* toggleBack = PlacedImage(root, "Toggle", layout.toggle, Color::FromBytes(90, 90, 100), 8);
    auto* toggle = toggleBack->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = toggleBack;
    engine::Image* check = UiBuilder::CreatePanel(toggleBack->gameObject(), "Check", Vec2(0), Vec2(1), engine::Vec4(6),
                                                  Color::FromBytes(120, 255, 140));
    check->SetSprite(engine::Sprite::Icon("check"));
    toggle->graphic = check;
    // Set after graphic is assigned, so that the toggle already has its check mark when it turns
    // on.
    toggle->SetIsOn(true);

    engine::Image* field = PlacedImage(root, "Input", layout.input, Color::White(), 6);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->targetGraphic = field;
    auto* fieldText = UiBuilder::CreateLabel(field->gameObject(), "Text", "", 22, Color::FromBytes(30, 30, 30),
                                             engine::TextAnchor::MiddleLeft);
    fieldText->SetWrap(false);
    // The label is connected before SetText, so the field has somewhere to show the text.
    // Activating it then puts the field in its editing state for the picture.
    input->textComponent = fieldText;
    input->SetText("typed text");
    input->ActivateInputField();
    handles.input = input;

    const Box& view = layout.scrollView;
    engine::ScrollList list = UiBuilder::CreateScrollList(root, "List", Vec2(0, 1), Vec2(0, 1), engine::Vec4(0),
                                                          static_cast<float>(layout.rowSpacing));
    Place(list.scrollRect->gameObject()->transform().rect(), view);
    for (int row = 0; row < 4; ++row) {
        engine::Image* item = UiBuilder::CreatePanelAt(list.content->gameObject(), "Row" + std::to_string(row), Vec2(0.5f),
                                                       Vec2(0), Vec2(static_cast<float>(view.width), static_cast<float>(layout.rowHeight)),
                                                       kRow, 6);
        // The list arranges its rows itself, so the height is also given as a preferred height for
        // the layout to use.
        item->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(
            static_cast<float>(layout.rowHeight));
        UiBuilder::CreateLabel(item->gameObject(), "Text", "Row " + std::to_string(row + 1), 20, Color::White());
    }

    for (std::size_t i = 0; i < LanguageLines().size(); ++i) {
        PlacedLabel(root, "Language" + std::to_string(i), layout.LanguageLine(static_cast<int>(i)), LanguageLines()[i], 24,
                    Color::White());
    }
}

// Builds the whole scene in the engine's active scene; the sprite is any small PNG.
inline Handles Build(engine::Engine& engine, const engine::SpritePtr& sprite, float dissolve = 0.4f) {
    const Layout layout;
    Handles handles;
    handles.canvas = engine::UiBuilder::CreateCanvas(engine, "Canvas");
    engine::GameObject* root = handles.canvas->gameObject();
    // Ends at y = 672, where the 3-D view begins; a background over the full height would cover
    // what the camera draws. It is created before the widgets so that they lie on top of it.
    const Box upper{0, 0, 540, layout.view3d.y};
    PlacedImage(root, "Background", upper, kBackground);
    BuildWidgets(root, layout, handles, sprite);
    Build3d(engine, layout, handles, dissolve);
    return handles;
}

// More UI items over the upper screen (the benchmark's load): small rounded
// quads in a grid, every fourth with a number on it; `items` counts both.
inline void AddQuadGrid(engine::Canvas* canvas, int items) {
    engine::GameObject* root = canvas->gameObject();
    // i counts quads, while added counts quads and numbers together. Ten items therefore give
    // eight quads, with numbers on quads 0 and 4. Zero or fewer items add nothing.
    for (int i = 0, added = 0; added < items; ++i) {
        // Twenty columns by 25 rows, 26 pixels apart. The last cell ends at (526, 656), inside the
        // upper screen, and quad 500 starts again at (10, 10) on top of the first.
        const Box box{10 + (i % 20) * 26, 10 + (i / 20 % 25) * 26, 22, 22};
        engine::Image* quad = PlacedImage(root, "Quad" + std::to_string(i), box,
                                          Color::FromBytes(40 + (i * 7) % 200, 80, 200 - (i * 5) % 150, 220), 4);
        ++added;
        // The count is checked again because the quad may have been the last item allowed: with
        // one item, quad 0 gets no number.
        if (i % 4 == 0 && added < items) {
            engine::UiBuilder::CreateLabel(quad->gameObject(), "N", std::to_string(i), 12, Color::White());
            ++added;
        }
    }
}

}  // namespace visual_scene
