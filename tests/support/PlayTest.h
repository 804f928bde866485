#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "drive/Driver.h"
#include "host/Kit.h"

namespace daytrip {

/// A test that plays the real game from a fresh save folder, through `game`. It fails if the error
/// handler was called or a file was missed.
class PlayTest : public ::testing::Test {
protected:
    /// Starts in the place, with its cover gone; at the picker for an empty name.
    explicit PlayTest(std::string place = {}, SceneParams params = {},
                      Driver::Options options = {});

    void SetUp() override;
    void TearDown() override;

    /// Enters the place again, in the same run.
    void reenter();
    /// Quits, starts the game again and enters the place. Every node reference is then stale.
    void restart();
    /// The same, at the picker.
    void restartAtPicker();

    /// The `index`th item of a row type, in the order of building; throws when there is none.
    template <class T = Item>
    T& item(std::string_view type, std::size_t index = 0) const {
        return dynamic_cast<T&>(nthItem(type, index));
    }
    /// The same for a class with a `TAG`.
    template <class T>
    T& item(std::size_t index = 0) const {
        return item<T>(T::TAG, index);
    }
    /// A loose item or role by the id of its record, which lasts over restarts; or null.
    Movable* byRecord(std::int64_t id) const;
    /// The sprites from `root` down (else in the whole scene) whose picture's path holds this text.
    std::vector<Sprite*> sprites(std::string_view pathPart, Node* root = nullptr) const;
    /// Likewise the particle effects of this name.
    std::vector<Particles*> particles(std::string_view name, Node* root = nullptr) const;
    /// The middle of the node's lower edge, in another node's space.
    static Point footIn(const Node& node, const Node& space);
    /// The cells of the world's touch-area map under which the item is filed, lowest first.
    static std::vector<int> touchCellsOf(const Item& node);
    /// The cells from `first` to `last`.
    static std::vector<int> touchCells(int first, int last);
    /// The processor time that the game's process takes, in seconds, for what `work` makes it do.
    static double processorSecondsOf(const std::function<void()>& work);
    /// The most processor time, in seconds, that one step of play takes over the next `seconds`.
    double worstStepSeconds(double seconds);
    /// The records that differ from what the save last took though nothing marked them, each
    /// written without the store and so lost at a kill: their type, id and params.
    std::vector<std::string> unmarkedRecords() const;

    ScratchFolder saves;
    Driver game;
    /// How many errors the test means the present run to report.
    int expectedErrors = 0;

private:
    Item& nthItem(std::string_view type, std::size_t index) const;
    void expectCleanRun();

    std::string _place;
    SceneParams _params;
};

/// Matches a point within `tolerance` in both x and y.
MATCHER_P3(Near, x, y, tolerance, "") {
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

void PrintTo(Point point, std::ostream* out);

}  // namespace daytrip
