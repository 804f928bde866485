/*
 * Checks that the baked pictures look like a button just where a tap acts, and checks the detector
 * that decides it. The first test runs ButtonFinder over the PNG files in the res folder, on
 * several threads, and compares the names found with the list kActWhenTapped. The second bakes a
 * sheet of sample discs in a scratch project and expects one button in those named button/ and
 * none in those named other/. A change to ButtonFinder has to satisfy both: the discs show what it
 * must tell apart, and the res pictures show how it judges real art.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "ButtonFinder.h"
#include "ScratchFolder.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {

/// Pictures that look like a button because a tap on them does what that look promises, and the
/// code that acts on it.
const std::set<std::string> kActWhenTapped = {
    // S_base_ctr: they start and stop the rides.
    "common/ctr/btn1_1.png",
    "common/ctr/btn1_2.png",
    "common/ctr/btn2_1.png",
    "common/ctr/btn2_2.png",
    "parkcomplex/static/ctr/btn1_1.png",
    "parkcomplex/static/ctr/btn1_2.png",
    "parkcomplex/static/ctr/btn2_1.png",
    "parkcomplex/static/ctr/btn2_2.png",
    // S_ice_machine: the ice machine lets ice fall.
    "liner/1/static/ice_machine/2.png",
    // S_map_area: the map slides open or shut.
    "liner/1/static/map_area/map.png",
    // TelescopePopup: it closes the telescope.
    "liner/2/popup/telescope/close.png",
    // S_observation_deck: the lift goes down or up.
    "liner/2/static/observation_deck/door.png",
    // DrawPopup: it closes the drawing board.
    "park/static/popup/draw/ui/close.png",
    // S_sound: the loudspeaker livens up the show on the stage.
    "park/static/sound/1.png",
    // S_toilet_door: the sign on the door opens it, whether it says free or taken.
    "park/static/toilet/door/frame1/1.png",
    "park/static/toilet/door/frame2/1.png",
    // CatalogueItem, for the crystal ball's "tap": "lamp": it lights up.
    "parkadven/dynamic/desk/1.png",
    "parkadven/dynamic/desk/2.png",
    "parkadven/dynamic/desk/3.png",
    // S_octopus_sprinkler_btn: they switch the octopus's spray or bubbles, off or on.
    "parkwater/static/octopussprinkler/btn/1_1.png",
    "parkwater/static/octopussprinkler/btn/1_2.png",
    "parkwater/static/octopussprinkler/btn/2_2.png",
    // S_snowmaker_switch: they switch the snowmaker.
    "skiresort/static/snowmaker/switch1.png",
    "skiresort/static/snowmaker/switch2.png",
    // ButtonLayer: the house button goes home.
    "ui/back.png",
};

// The list binds both ways. A picture that is found but not listed fails with its position, and
// one that is listed but no longer found fails in the last comparison, so an entry has to go when
// its picture is removed or redrawn to look otherwise.
TEST(BakedPictures, LookLikeAButtonOnlyWhereATapActs) {
    const std::filesystem::path root = Files::executableFolder() + "/res";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".png") {
            // Names are kept relative to res, as in common/ctr/btn1_1.png, because the list is
            // written that way and is looked up by exact text.
            names.push_back(entry.path().lexically_relative(root).string());
        }
    }
    // A nearly empty res folder stops the test here, before the comparison blames the listed
    // pictures one and all.
    ASSERT_GT(names.size(), 1000);

    // One slot for each picture is made before the threads start, so the vector never grows under
    // them, and each thread writes just to the slots whose index it has drawn.
    std::vector<std::vector<std::pair<int, int>>> buttons(names.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread. With three names, the threads draw 0,
        // 1 and 2 in some order, and a thread that draws 3 or more stops. Drawing one at a time
        // keeps the threads busy even when some pictures take longer than others.
        for (std::size_t at = next++; at < names.size(); at = next++) {
            std::ifstream file(root / names[at], std::ios::binary);
            buttons[at] = ButtonFinder(Png({std::istreambuf_iterator<char>(file), {}})).buttons();
        }
    };
    {
        // hardware_concurrency() may return 0 when the count is unknown, and the floor of 1 keeps
        // the work from being left undone. The threads are joined as the vector is destroyed at
        // the closing brace, so the results read below are complete and need no lock.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        std::ranges::generate(workers, [&] { return std::jthread(work); });
    }

    // Filled on one thread after the join, so failures come in the order of `names`. As a set it
    // counts a picture with several buttons once.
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

/// Discs drawn as the art draws them, named for whether they look like a button.
constexpr std::string_view kDiscs =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="770" height="230">
  <style>
    .frame { fill: none; stroke: none }
    .ink { stroke: #5b3a4a; stroke-width: 3; stroke-linejoin: round; stroke-linecap: round }
    .flat { stroke: none }
  </style>
  <g id="button/white_arrow" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="24" fill="#4cc3e8"/>
    <path class="flat" d="M50 32L65 51H56V67H44V51H35z" fill="#ffffff"/>
  </g>
  <g id="button/outlined_white_arrow" transform="translate(110 0)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="24" fill="#4cc3e8"/>
    <path d="M50 32L65 51H56V67H44V51H35z" fill="#ffffff"/>
  </g>
  <g id="button/house_on_a_light_disc" transform="translate(220 0)" class="ink">
    <rect class="frame" width="84" height="84"/>
    <circle cx="42" cy="42" r="39" fill="#fff6e4"/>
    <rect x="26" y="40" width="32" height="24" rx="3" fill="#ffd25e"/>
    <path d="M17 43L42 18l25 25z" fill="#ff7a6b"/>
    <rect x="37" y="49" width="10" height="15" rx="2" fill="#d99a5b"/>
  </g>
  <g id="button/drop_on_a_white_disc" transform="translate(330 0)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="40" fill="#ffd25e"/>
    <circle cx="50" cy="50" r="32" fill="#ffffff"/>
    <path d="M50 30q-16 20-16 28a16 14 0 0 0 32 0q0-8-16-28z" fill="#4cc3e8"/>
  </g>
  <g id="other/spotted_ball" transform="translate(440 0)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="32" fill="#ff7a6b"/>
    <circle cx="38" cy="40" r="7" fill="#ffffff"/>
    <circle cx="62" cy="44" r="7" fill="#ffffff"/>
    <circle cx="48" cy="64" r="7" fill="#ffffff"/>
  </g>
  <g id="other/light_disc_with_a_dot" transform="translate(550 0)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="39" fill="#fff6e4"/>
    <circle cx="50" cy="50" r="10" fill="#ff7a6b"/>
  </g>
  <g id="other/light_disc_with_a_ring" transform="translate(660 0)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="39" fill="#fff6e4"/>
    <circle cx="50" cy="50" r="22" fill="none" stroke="#ff7a6b" stroke-width="8"/>
  </g>
  <g id="button/play_on_red" transform="translate(0 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="26" fill="#e8504a"/>
    <path d="M42 36L64 50L42 64z" fill="#ffd25e"/>
  </g>
  <g id="button/drop_on_yellow" transform="translate(110 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="26" fill="#ffd25e"/>
    <path class="flat" d="M50 34q-14 18-14 25a14 12 0 0 0 28 0q0-7-14-25z" fill="#2f74ad"/>
  </g>
  <g id="button/star_on_navy" transform="translate(220 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="30" fill="#2f3f7a"/>
    <path d="M50 30l6 13 14 2-10 10 2 14-12-7-12 7 2-14-10-10 14-2z" fill="#ffd25e"/>
  </g>
  <g id="other/smiling_face" transform="translate(330 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="30" fill="#ffd25e"/>
    <circle class="flat" cx="40" cy="44" r="4" fill="#5b3a4a"/>
    <circle class="flat" cx="60" cy="44" r="4" fill="#5b3a4a"/>
    <circle class="flat" cx="34" cy="56" r="5" fill="#ff9fb1"/>
    <circle class="flat" cx="66" cy="56" r="5" fill="#ff9fb1"/>
    <path d="M40 60q10 9 20 0" fill="none"/>
  </g>
  <g id="other/wheel" transform="translate(440 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="30" fill="#ffd25e"/>
    <path d="M50 22V78M22 50H78M30 30L70 70M70 30L30 70" stroke="#e8504a" stroke-width="5"/>
    <circle cx="50" cy="50" r="7" fill="#e8504a"/>
  </g>
  <g id="other/porthole" transform="translate(550 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="30" fill="#ffd25e"/>
    <circle cx="50" cy="50" r="22" fill="#4cc3e8"/>
    <path class="flat" d="M36 48a14 14 0 0 1 12-12v6a8 8 0 0 0-6 6z" fill="#ffffff"/>
  </g>
  <g id="other/target" transform="translate(660 110)" class="ink">
    <rect class="frame" width="100" height="100"/>
    <circle cx="50" cy="50" r="30" fill="#e8504a"/>
    <circle cx="50" cy="50" r="19" fill="#ffd25e"/>
    <circle cx="50" cy="50" r="9" fill="#e8504a"/>
  </g>
</svg>
)svg";

// The samples go through the real baking tool, so the finder judges them as rendered pictures,
// with the edges that the tool gives them. Many are near misses of each other: a white arrow on
// blue counts, but three white spots on red don't, and a house on a light disc counts, but a plain
// dot or ring on the same light colour doesn't.
TEST(ButtonFinder, SeesWhiteOnColourAndColourOnLightOutlinedOrNot) {
    const ScratchFolder project;
    project.write("art/pictures/discs.svg", kDiscs);
    const std::string bake =
        fmt::format("cd '{}' && DAYTRIP_BAKE_CACHE=cache '{}/daytrip-bake' . out >log 2>&1",
                    project.path(), Files::executableFolder());
    ASSERT_EQ(std::system(bake.c_str()), 0) << project.read("log");

    // The names repeat the ids in kDiscs, so a disc added there is tested only once it is listed
    // here too.
    for (const std::string_view id :
         {"button/white_arrow", "button/outlined_white_arrow", "button/house_on_a_light_disc",
          "button/drop_on_a_white_disc", "other/spotted_ball", "other/light_disc_with_a_dot",
          "other/light_disc_with_a_ring", "button/play_on_red", "button/drop_on_yellow",
          "button/star_on_navy", "other/smiling_face", "other/wheel", "other/porthole",
          "other/target"}) {
        const Png picture(project.read(fmt::format("out/{}.png", id)));
        // A picture without pixels could show no button, and would then pass as one of the other/
        // samples.
        ASSERT_FALSE(picture.pixels.empty()) << id;
        // The id carries the answer: button/star_on_navy must give exactly 1, and other/wheel
        // exactly 0.
        EXPECT_EQ(ButtonFinder(picture).buttons().size(), id.starts_with("button/") ? 1 : 0) << id;
    }
}

}  // namespace
}  // namespace daytrip
