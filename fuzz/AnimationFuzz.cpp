// Armature descriptions and skeleton files from outside: refused with a reason or read.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/anim/ArmatureData.h"
#include "platform/anim/SkeletonData.h"

// Gives the same bytes to the armature parser and then to the skeleton parser, whatever the first
// made of them. A parse that yields an object is followed by movement lookups under fixed names,
// which the input may or may not define.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto armature = platform::ArmatureData::fromJson(input, "animation/fuzz/fuzz.json", error);
    if (armature) {
        (void)armature->findMovement("stand");
        (void)armature->movementIndex("run");
    }
    // Both parses report through this one string, so the first one's reason is dropped before the
    // second starts.
    error.clear();
    auto skeleton = platform::SkeletonData::fromJson(input, "animation/fuzz/fuzz.atlas", error);
    if (skeleton) (void)skeleton->findMovement("idle");
    return 0;
}
