#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace daytrip {

/// Something the player or the desktop did.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Back, FocusLost, FocusGained, Resized, Quit };

    Kind kind = Kind::Quit;
    /// For touches: in screen points from the lower left; one on the bars counts as on the edge.
    Point point;
    /// The mouse is finger 0; a real finger has the lowest number from 1 that was free.
    int finger = 0;
};

/// The game's window and its OpenGL ES 2 context. One exists at a time.
class Window {
public:
    struct Options {
        std::string title = "Daytrip";
        Size size{1280, 720};
        /// Where the display has too little room for `size`, the window is the largest that fits,
        /// with a width / height from `narrowest` to `widest`. Both are 16 / 9 unless set, which is
        /// the shape of the default size only: a window of another size sets them as well.
        double narrowest = 16.0 / 9;
        double widest = 16.0 / 9;
        bool fullscreen = false;
        /// Draws into memory, and needs no display. The first window of a process decides for all.
        bool hidden = false;
    };

    /// Throws an Error that says why when there can be no window.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In real pixels, which on a dense display are more than the window's size.
    Size pixelSize() const;
    /// The pixels that show a screen of this size: as many as fit, in the middle, with bars beside.
    Rect viewport(Size screen) const;
    /// The same for a window of so many pixels.
    static Rect viewport(Size pixels, Size screen);
    bool isMinimized() const;

    /// The next event, if there is one. Losing the focus cancels every finger first.
    std::optional<InputEvent> poll(Size screen);
    /// Shows what was drawn, in step with the display where the driver can.
    void swap();

    /// Shows a message and waits for it to be closed; does nothing without a display.
    static void messageBox(std::string_view title, std::string_view text);
    /// The user's folder for the game's data, made if need be; empty when there can be none.
    static std::string userDataFolder();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace daytrip
