/*
 * Answers questions about the running host, such as its options, screen and folders, by asking it
 * afresh at each call. Only `storeDayOrNight` changes anything, both in memory and in the store.
 */
#include "host/util/Globals.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "host/shell/Host.h"
#include "host/store/ST.h"

namespace daytrip {

double X_OFFSET() {
    // Half of what the screen has beyond the narrowest width: 200 more gives 100.
    return (V::w() - V::kNarrowest) / 2;
}

bool IS_LOW_DEVICE() {
    return Host::current().options().lowDevice;
}

int WEATHER_DAY_OR_NIGHT() {
    return Host::current().globals().dayOrNight;
}

void storeDayOrNight(int value) {
    Host::current().globals().dayOrNight = value;
    // The switch is on for this one write and ends up off, whatever it was before.
    ST::setCommon(true);
    ST::setNumber("WEATHER_DAY_OR_NIGHT", value);
    ST::setCommon(false);
}

std::string PATH_STORE_APP() {
    return std::filesystem::absolute(Host::current().options().store);
}

std::string CAMERA_PHOTO_PATH() {
    return PH::combine(PATH_STORE_APP(), "photos");
}

double gameTime() {
    return Stage::current().time();
}

Size V::fullSize() {
    return Host::current().globals().screen;
}

bool IO::exists(std::string_view path) {
    return Host::current().files().exists(path);
}

std::string PH::combine(std::string_view folder, std::string_view name) {
    // Leaves exactly one slash at the joint: "a//" and "/b" give "a/b".
    while (folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    while (name.starts_with('/')) {
        name.remove_prefix(1);
    }
    return std::string(folder) + '/' + std::string(name);
}

}  // namespace daytrip
