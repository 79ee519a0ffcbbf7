#pragma once
// The loader of the second skeletal format: a "skeleton" description whose animations are
// timed in seconds (docs/armature-format.md, second part). It reads into ArmatureData, so
// a skeleton plays through the same Armature and ArmatureAnimation as our own format.
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/ArmatureData.h"

namespace platform {

class SkeletonData {
public:
    // The frame rate frame numbers are counted at when the skeleton gives none.
    static constexpr double kDefaultFps = 30;

    // Reads a skeleton description. `atlasFile`, when given, is the sheet (a resource name)
    // with the attachments' frames. Nothing, with the reason in `error`, when the text is
    // refused.
    static std::optional<ArmatureData> fromJson(std::string_view text, const std::string& atlasFile,
                                                std::string& error);
};

}  // namespace platform
