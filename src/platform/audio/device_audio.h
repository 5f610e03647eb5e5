#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace hm {

class AssetFiles;

/// The machine's sound device, or a silent output when it has none. Only one may be open at a time.
std::unique_ptr<AudioOutput> OpenDeviceAudio(AssetFiles& assets);

}  // namespace hm
