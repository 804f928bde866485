/*
 * Passes each call to the bridge of the current Host, looked up afresh every time; `stopRecord`
 * drops the answer whether a file was written.
 */
#include "host/bridge/NV.h"

#include "host/shell/Host.h"

namespace daytrip::NV {

void addAd() {
    Host::current().bridge().addAd();
}

void removeAd() {
    Host::current().bridge().removeAd();
}

bool canRecord() {
    return Host::current().bridge().canRecord();
}

void startRecord(const Recording& recording) {
    Host::current().bridge().startRecord(recording);
}

void stopRecord() {
    Host::current().bridge().stopRecord();
}

}  // namespace daytrip::NV
