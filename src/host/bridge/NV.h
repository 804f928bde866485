#pragma once

#include "host/bridge/Bridge.h"

/// The device, as the packs see it.
namespace daytrip::NV {

void addAd();
void removeAd();
bool canRecord();
void startRecord(const Recording& recording);
void stopRecord();

}  // namespace daytrip::NV
