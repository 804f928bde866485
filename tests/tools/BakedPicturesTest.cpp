#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "ButtonFinder.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {

/// Pictures that look like a button because a tap on them does what that look promises.
const std::set<std::string> kActWhenTapped = {
    "liner/1/static/ice_machine/2.png",        // the ice machine lets ice fall
    "liner/2/popup/telescope/close.png",       // it closes the telescope
    "park/static/popup/draw/ui/close.png",     // it closes the drawing board
    "park/static/toilet/door/frame1/1.png",    // the sign on the door opens it,
    "park/static/toilet/door/frame2/1.png",    // whether it says free or taken
    "parkcomplex/static/ctr/btn1_1.png",       // they start and stop the rides
    "parkcomplex/static/ctr/btn1_2.png",       //
    "parkcomplex/static/ctr/btn2_1.png",       //
    "parkcomplex/static/ctr/btn2_2.png",       //
    "skiresort/static/snowmaker/switch1.png",  // they switch the snowmaker
    "skiresort/static/snowmaker/switch2.png",  //
};

TEST(BakedPictures, LookLikeAButtonOnlyWhereATapActs) {
    const std::filesystem::path root = Files::executableFolder() + "/res";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".png") {
            names.push_back(entry.path().lexically_relative(root).string());
        }
    }
    ASSERT_GT(names.size(), 1000);

    std::vector<std::vector<std::pair<int, int>>> buttons(names.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at = next++; at < names.size(); at = next++) {
            std::ifstream file(root / names[at], std::ios::binary);
            buttons[at] = ButtonFinder(Png({std::istreambuf_iterator<char>(file), {}})).buttons();
        }
    };
    {
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        std::ranges::generate(workers, [&] { return std::jthread(work); });
    }

    std::set<std::string> lookLikeAButton;
    for (std::size_t at = 0; at < names.size(); ++at) {
        for (const auto& [x, y] : buttons[at]) {
            lookLikeAButton.insert(names[at]);
            EXPECT_TRUE(kActWhenTapped.contains(names[at]))
                << names[at] << " looks like a button at " << x << ", " << y;
        }
    }
    EXPECT_THAT(lookLikeAButton, testing::ContainerEq(kActWhenTapped));
}

}  // namespace
}  // namespace daytrip
