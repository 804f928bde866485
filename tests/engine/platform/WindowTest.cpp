/*
 * Checks how Window turns SDL events into InputEvents. Tests put made-up events into SDL's queue,
 * and events() polls them all and writes each as a short text to compare. Positions change from
 * window pixels with y down to screen points with y up.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

namespace daytrip {
namespace {

using testing::ElementsAre;

class WindowInput : public testing::Test {
protected:
    // Drains what opening the window put into the queue, so that tests see just their own events.
    WindowInput() { events(); }

    static void push(SDL_Event event) { SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0); }
    static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        push({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    static void motion(int x, int y) {
        push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    }
    static void finger(Uint32 type, SDL_FingerID id, float x) {
        push({.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = x, .y = 0.25}});
    }

    /// The screen is 100 x 100, so it fills the window's pixels 100 to 300 from the left.
    std::vector<std::string> events() {
        // Indexed by the event's kind, so the order must match InputEvent::Kind; at() throws for a
        // kind past the end.
        constexpr std::array kNames{"down", "move",   "up",      "cancel", "back",
                                    "lost", "gained", "resized", "quit"};
        std::vector<std::string> seen;
        while (const std::optional<InputEvent> event = _window.poll({100, 100})) {
            seen.emplace_back(kNames.at(static_cast<std::size_t>(event->kind)));
            // The kinds up to Cancel are the ones printed with a finger and a point.
            if (event->kind <= InputEvent::Kind::Cancel) {
                seen.back() +=
                    fmt::format(" {} {} {}", event->finger, event->point.x, event->point.y);
            }
        }
        return seen;
    }

private:
    // Twice as wide as the square screen needs: a point takes 2 pixels, with a bar of 100 on
    // either side.
    Window _window{{.size = {400, 200}, .hidden = true}};
};

TEST_F(WindowInput, TheLeftButtonIsAFingerInScreenPoints) {
    // Neither a move without the button held nor the right button gives an event.
    motion(200, 100);
    button(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT);
    // x is (150 - 100) / 2 = 25 and y is 100 - 50 / 2 = 75.
    button(SDL_MOUSEBUTTONDOWN, 150, 50);
    // This would be x = 145, but points are held to the screen's edge at 100.
    motion(390, 100);
    button(SDL_MOUSEBUTTONUP, 200, 200);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // A repeat of a held key gives no second "back".
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.type = SDL_QUIT});
    EXPECT_THAT(events(),
                ElementsAre("down 0 25 75", "move 0 100 50", "up 0 50 0", "back", "quit"));
}

TEST_F(WindowInput, FingersKeepTheirNumbersAndLosingTheFocusCancelsThem) {
    // Touches come as shares of the window: 0.5 of 400 is pixel 200, which is point 50. Touch
    // fingers count from 1, as 0 is the mouse.
    finger(SDL_FINGERDOWN, 700, 0.5);
    finger(SDL_FINGERDOWN, 800, 0.25);
    finger(SDL_FINGERUP, 700, 0.5);
    finger(SDL_FINGERMOTION, 800, 0.75);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The finger was cancelled when the focus went, so lifting it gives nothing.
    finger(SDL_FINGERUP, 800, 0.75);
    EXPECT_THAT(events(), ElementsAre("down 1 50 75", "down 2 0 75", "up 1 50 75", "move 2 100 75",
                                      "cancel 2 100 75", "lost"));
}

}  // namespace
}  // namespace daytrip
