/*
 * Feeds hand-made SDL events to the mapper and reads the result back from the engine's input
 * state. Covered are the change from SDL's coordinates, which start at the top left, to pixels
 * from the bottom left, the numbering of buttons, touches with and without mouse simulation, and
 * keys, text and wheel. No window is opened.
 */
#include "platform/sdl/input_mapper.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::sdl::InputMapper;

// Positions are in window points, as SDL reports them, not in pixels. Fields that are not set stay
// zero.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

class InputMapperTest : public ::testing::Test {
protected:
    // A HiDPI window: 540x960 points drawn as 1080x1920 pixels.
    void SetUp() override { mapper.SetSurface({1080, 1920}, 2); }
    InputMapper mapper;
    Input input;
};

TEST_F(InputMapperTest, PointerPositionsArePixelsFromTheBottomLeft) {
    ASSERT_TRUE(mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), input));
    // Points are doubled to pixels and y is flipped: 10 × 2 = 20 and 1920 - 20 × 2 = 1880.
    EXPECT_EQ(input.mousePosition(), Vec2(20, 1880));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), input);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(InputMapperTest, ButtonsFollowTheEngineNumbering) {
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0), input);
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0), input);
    // SDL counts middle as 2 and right as 3, while the engine has right as 1 and middle as 2, so
    // the numbers cannot simply be shifted.
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputMapperTest, TouchesAreTouchesUnlessTheGameAsksForTheMouse) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // Finger positions are fractions of the window, so the pixel scale plays no part: 0.5 × 1080 =
    // 540 and 1920 - 0.25 × 1920 = 1440.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    mapper.Handle(finger, input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(540, 1440));
    EXPECT_FALSE(input.GetMouseButton(0));

    // A fresh input state receives the same event, so that only the setting differs from the case
    // above.
    Input simulating;
    simulating.simulateMouseWithTouches = true;
    mapper.Handle(finger, simulating);
    EXPECT_TRUE(simulating.GetMouseButtonDown(0));
    EXPECT_EQ(simulating.mousePosition(), Vec2(540, 1440));
}

TEST_F(InputMapperTest, KeysTextAndWheel) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    mapper.Handle(key, input);
    EXPECT_TRUE(input.GetKeyDown(Key::Backspace));
    key.key.repeat = 1;
    // The key changes along with the repeat flag: Backspace is already held, so only a key not yet
    // pressed can show that the repeat was ignored.
    key.key.keysym.sym = SDLK_SPACE;
    mapper.Handle(key, input);
    EXPECT_FALSE(input.GetKey(Key::Space)) << "a repeat is not a new press";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL delivers typed text as UTF-8 in a buffer inside the event; this letter takes two bytes.
    std::strcpy(text.text.text, "ü");
    mapper.Handle(text, input);
    EXPECT_EQ(input.typedText(), "ü");

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number wheel field stays 0, so the result can only come from the precise one.
    wheel.wheel.preciseY = -1.5f;
    mapper.Handle(wheel, input);
    EXPECT_FLOAT_EQ(input.scrollDelta(), -1.5f);
}

TEST(InputMapperKeys, TableOfKeys) {
    // Left-hand and keypad variants share one engine key where the game needs no difference; keys
    // without an entry of their own, such as F5 and 5, become Other.
    const std::pair<SDL_Keycode, Key> table[] = {
        {SDLK_q, Key::Q},         {SDLK_w, Key::W},           {SDLK_p, Key::P},         {SDLK_c, Key::C},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_ENTER, Key::Return}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},     {SDLK_RSHIFT, Key::Shift},  {SDLK_LEFT, Key::Left},   {SDLK_F5, Key::Other},
        {SDLK_1, Key::Alpha1},    {SDLK_KP_2, Key::Alpha2},   {SDLK_3, Key::Alpha3},    {SDLK_KP_4, Key::Alpha4},
        {SDLK_5, Key::Other},
    };
    for (const auto& [sdl, key] : table) EXPECT_EQ(InputMapper::KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

}  // namespace
