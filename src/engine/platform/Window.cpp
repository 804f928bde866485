#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "engine/base/Error.h"
#include "engine/platform/WindowPlace.h"

namespace daytrip {

namespace {
using Kind = InputEvent::Kind;

constexpr int kMouseFinger = 0;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
/// A window manager frames a window within moments of its showing (a few milliseconds on a local
/// display); without one, no frame ever comes. This is how long after the game first looks for
/// events it still looks for a frame too.
constexpr Uint64 kFrameWaitMs = 1000;

[[noreturn]] void fail(std::string_view what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

/// Whether SDL, finding no display, fell back on a driver that shows nothing.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames that clip draw off the screen, with a stencil of their own (see Offscreen): software
    // drivers are much quicker on a window without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// The driver stays until the process ends: it is slow to load, and leaks when it is unloaded.
void startVideo(bool hidden) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Signals become a quit event, which nobody would fetch from a hidden window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    if (hidden) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("cannot open a window");
    }
    if (fellBackOnNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window: there is no display");
    }
    askForContext();
    SDL_GL_LoadLibrary(nullptr);
}

/// The first display's usable area, without the panels of the desktop, where SDL can tell it.
std::optional<PixelRect> usableArea() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return std::nullopt;
    }
    return PixelRect{usable.x, usable.y, usable.w, usable.h};
}

/// The player may make the window smaller, down to a least size; a display smaller than that keeps
/// the window that fits in it, not one enlarged past its edges.
void setSmallest(SDL_Window* window, int width, int height) {
    SDL_SetWindowMinimumSize(window, std::min(kSmallestWidth, width),
                             std::min(kSmallestHeight, height));
}

/// Turns SDL's mouse, finger, key and window events into ours.
class Input {
public:
    /// `toScreen` takes a share of the window's width and height, from its upper left.
    void take(const SDL_Event& event, Size window, auto&& toScreen) {
        const auto mouse = [&](int x, int y) {
            return toScreen(Point{x / window.width, y / window.height});
        };
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouse,
                          mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                touch(Kind::Move, kMouse, mouse(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                takeFinger(event.tfinger, toScreen(Point{event.tfinger.x, event.tfinger.y}));
                break;
            case SDL_KEYDOWN:
                takeKey(event.key);
                break;
            case SDL_WINDOWEVENT:
                takeWindow(event.window);
                break;
            case SDL_QUIT:
                ready.push_back({Kind::Quit});
                break;
            default:
                break;
        }
    }

    std::deque<InputEvent> ready;

private:
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};

    void takeFinger(const SDL_TouchFingerEvent& event, Point point) {
        // Fingers on a touch pad move the mouse instead.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
        if (device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
            device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
            touch(event.type == SDL_FINGERDOWN ? Kind::Down
                  : event.type == SDL_FINGERUP ? Kind::Up
                                               : Kind::Move,
                  {event.touchId, event.fingerId}, point);
        }
    }

    void takeKey(const SDL_KeyboardEvent& event) {
        if (!event.repeat &&
            (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)) {
            ready.push_back({Kind::Back});
        }
    }

    void takeWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            for (const auto& [source, last] : std::exchange(_down, {})) {
                ready.push_back({Kind::Cancel, last.point, last.finger});
            }
            ready.push_back({Kind::FocusLost});
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            ready.push_back({Kind::FocusGained});
        } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            ready.push_back({Kind::Resized});
        }
    }

    /// Lets through only what follows a finger from its coming down to its end.
    void touch(Kind kind, Source source, Point point) {
        if (_down.contains(source) == (kind == Kind::Down)) {
            return;
        }
        const int finger = kind != Kind::Down ? _down[source].finger
                           : source == kMouse ? kMouseFinger
                                              : freeFinger();
        ready.push_back(_down[source] = {kind, point, finger});
        if (kind == Kind::Up) {
            _down.erase(source);
        }
    }

    int freeFinger() const {
        int finger = kMouseFinger + 1;
        while (std::ranges::any_of(
            _down, [&](const auto& held) { return held.second.finger == finger; })) {
            ++finger;
        }
        return finger;
    }

    std::map<Source, InputEvent> _down;
};
}  // namespace

struct Window::State {
    ~State() {
        SDL_GL_DeleteContext(context);
        if (window) {
            SDL_DestroyWindow(window);
        }
    }

    /// A window manager tells the frame around a window only once the window is shown. Start-up
    /// does not wait for a frame that may never come: a first window that fits only without its
    /// frame is placed again as soon as the frame is known.
    void settle() {
        if (!unframed) {
            return;
        }
        const Uint64 now = SDL_GetTicks64();
        if (!lastLookForFrame) {
            lastLookForFrame = now + kFrameWaitMs;
        }
        WindowFrame frame;
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom,
                                     &frame.right) != 0 ||
            frame == WindowFrame{}) {
            if (now > *lastLookForFrame) {
                unframed.reset();
            }
            return;
        }
        const PixelRect first = *std::exchange(unframed, std::nullopt);
        const std::optional<PixelRect> usable = usableArea();
        if (const std::optional<PixelRect> again =
                usable ? placeFramedAgain(*usable, frame, first) : std::nullopt) {
            setSmallest(window, again->width, again->height);
            SDL_SetWindowSize(window, again->width, again->height);
            SDL_SetWindowPosition(window, again->x, again->y);
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Input input;
    /// Where the first window was placed, until its frame is known or no longer looked for.
    std::optional<PixelRect> unframed;
    std::optional<Uint64> lastLookForFrame;
};

Window::Window(const Options& options) : _state(std::make_unique<State>()) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        startVideo(options.hidden);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const bool framed = !options.hidden && !options.fullscreen;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                   static_cast<int>(options.size.width), static_cast<int>(options.size.height)};
    // Without a window manager nobody enlarges the window, yet it would be drawn as if it filled
    // the screen: it is made as large as the screen from the start.
    if (SDL_DisplayMode desktop;
        options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        place.w = desktop.w;
        place.h = desktop.h;
    } else if (const std::optional<PixelRect> usable = framed ? usableArea() : std::nullopt) {
        const PixelRect fit =
            placeWindow(*usable, {}, options.size, options.narrowest, options.widest);
        place = {fit.x, fit.y, fit.width, fit.height};
        _state->unframed = fit;
    }
    _state->window =
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!_state->window) {
        fail("cannot open a window");
    }
    _state->context = SDL_GL_CreateContext(_state->window);
    if (!_state->context) {
        fail("cannot start OpenGL ES 2");
    }
    if (!options.hidden) {
        setSmallest(_state->window, place.w, place.h);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
}

Window::~Window() = default;

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_state->window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Rect Window::viewport(Size screen) const {
    return viewport(pixelSize(), screen);
}

Rect Window::viewport(Size pixels, Size screen) {
    const double zoom = std::min(pixels.width / screen.width, pixels.height / screen.height);
    // A screen whose width was rounded to whole points must not leave a hairline of a bar.
    const auto fitted = [&](double points, double room) {
        return room - points * zoom <= zoom ? room : std::max(1.0, std::round(points * zoom));
    };
    const double width = fitted(screen.width, pixels.width);
    const double height = fitted(screen.height, pixels.height);
    return {std::floor((pixels.width - width) / 2), std::floor((pixels.height - height) / 2), width,
            height};
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(_state->window) & SDL_WINDOW_MINIMIZED) != 0;
}

std::optional<InputEvent> Window::poll(Size screen) {
    const auto toScreen = [&](Point share) {
        const Size pixels = pixelSize();
        const Rect shown = viewport(screen);
        const double x = (share.x * pixels.width - shown.x) / shown.width;
        const double y = ((1 - share.y) * pixels.height - shown.y) / shown.height;
        return Point{std::clamp(x, 0.0, 1.0) * screen.width,
                     std::clamp(y, 0.0, 1.0) * screen.height};
    };
    _state->settle();
    std::deque<InputEvent>& ready = _state->input.ready;
    for (SDL_Event event; ready.empty() && SDL_PollEvent(&event);) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_state->window, &width, &height);
        _state->input.take(event, {std::max(width, 1), std::max(height, 1)}, toScreen);
    }
    if (ready.empty()) {
        return std::nullopt;
    }
    const InputEvent next = ready.front();
    ready.pop_front();
    return next;
}

void Window::swap() {
    SDL_GL_SwapWindow(_state->window);
}

void Window::messageBox(std::string_view title, std::string_view text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                             std::string(text).c_str(), SDL_GL_GetCurrentWindow());
}

std::string Window::userDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "daytrip"), SDL_free);
    std::string folder = path ? path.get() : "";
    if (folder.ends_with('/')) {
        folder.pop_back();
    }
    return folder;
}

}  // namespace daytrip
