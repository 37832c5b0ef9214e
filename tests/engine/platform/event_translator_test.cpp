/*
 * Checks how SDL events become the engine's finger and key events, and which ones give no result.
 * Each test keeps one translator throughout, because an answer depends on the calls before it: a
 * mouse move counts only after a left press, and a new finger's number depends on which fingers
 * are still down.
 */
#include "engine/platform/event_translator.h"

#include <gtest/gtest.h>

namespace {

using Phase = FingerEvent::Phase;

class EventTranslatorTest : public testing::Test {
protected:
    EventTranslatorTest() { translator.SetSizes({100, 50}, {200, 100}); }

    FingerEvent Touch(Uint32 type, SDL_FingerID id) {
        return std::get<FingerEvent>(
            translator.Translate({.tfinger = {.type = type, .fingerId = id, .x = 0.5f}}).value());
    }

    EventTranslator translator;
};

TEST_F(EventTranslatorTest, TheMouseIsAFingerOnlyWhileItsLeftButtonIsHeld) {
    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION}};
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 5}};
    EXPECT_FALSE(translator.Translate(press));
    EXPECT_FALSE(translator.Translate(move));

    press.button.button = SDL_BUTTON_LEFT;
    const auto finger = std::get<FingerEvent>(translator.Translate(press).value());
    EXPECT_EQ(finger.phase, Phase::Down);
    // The 100x50 window has 200x100 pixels, so the middle of point (10, 5) is 10.5 * 2 = 21 across
    // and 5.5 * 2 = 11 down, which is 100 - 11 = 89 up from the bottom.
    EXPECT_LT(Distance(finger.position, {21, 89}), 0.01f);
    EXPECT_TRUE(translator.Translate(move));

    press.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.Translate(press)) << "a real finger would count twice";
}

TEST_F(EventTranslatorTest, RealFingersKeepTheirNumbersUntilLifted) {
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 700).finger, 1);
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 800).finger, 2);
    EXPECT_EQ(Touch(SDL_FINGERUP, 700).finger, 1);
    EXPECT_EQ(Touch(SDL_FINGERMOTION, 800).finger, 2);
    // Finger 700 gave up number 1 when it lifted, so the newcomer takes the lowest free number
    // while 800 keeps 2.
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 900).finger, 1);

    // Fingers 800 and 900 are still down here, so with multi-touch off a further one gives
    // nothing.
    translator.SetMultiTouch(false);
    EXPECT_FALSE(translator.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1000}}));
}

TEST_F(EventTranslatorTest, KnowsTheEndsOfEachRunOfKeys) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_z, Key::Z}, {SDLK_9, Key::Digit9}, {SDLK_F12, Key::F12}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [code, key] : cases) {
        const auto event = translator.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_EQ(std::get<KeyEvent>(event.value()).key, key);
    }
    // The colon's key code comes directly after that of 9, so a range of digits one too long would
    // let it through.
    EXPECT_FALSE(translator.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_COLON}}}));
}

}  // namespace
