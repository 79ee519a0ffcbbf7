#pragma once
// Loading and playing skeletal animations by name. An armature file is
// "animation/" + folder + "/" + name + "/" + name + ANIMATION_TYPE (no folder part when
// the folder is empty); the file registers the armature `name` with the loader.
//
// A file that is not there gives no armature (a missing effect is not an error). A file
// that is there but does not give `name` still gives an armature: it is flagged missing
// and reports "complete" on the next frame, so whoever waits for its end is not left
// waiting.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/anim/ArmatureAnimation.h"

namespace platform {
class Armature;
}  // namespace platform

// A movement by name, or by its index in the file.
using ArmatureMovement = std::variant<std::string, int>;

// The file of armature `name` in `folder` ("" for none).
std::string armatureFilePath(const std::string& folder, const std::string& name);

// Plays `animation` (nothing without an armature or an animation: an empty name counts as
// none) with no blend time. `loop`: nothing for the file's own setting (-1), otherwise 0
// once, 1 without end, n > 1 n passes; true and false read as 1 and 0.
void playCCSArmature(const std::shared_ptr<platform::Armature>& armature,
                     const std::optional<ArmatureMovement>& animation, std::optional<int> loop = std::nullopt);

struct CCSArmatureOptions {
    std::optional<ArmatureMovement> animation;
    std::optional<int> loop;
    platform::ArmatureAnimation::MovementEventCallback onMovement;
    platform::ArmatureAnimation::FrameEventCallback onFrame;
    bool noPlay = false;
};

// Registers the file, makes the armature, sets the callbacks given and, unless `noPlay`,
// plays it. Nothing when the file is not there or the loader refuses it.
std::shared_ptr<platform::Armature> loadCCSArmature(const std::string& folder, const std::string& name,
                                                    const CCSArmatureOptions& options = {});

// The armature `name` playing its first movement without end, or the movement
// `animation` by name with the file's own loop setting. With `removeAtEnd`, the first
// end of a pass takes the armature off its parent and then calls `onEnd`. Nothing when
// the name is empty or the file is not there.
std::shared_ptr<platform::Armature> getAnim(const std::string& folder, const std::string& name,
                                            const std::string& animation = {}, bool removeAtEnd = false,
                                            std::function<void()> onEnd = {},
                                            platform::ArmatureAnimation::FrameEventCallback onFrame = {});

// True for the events that end a movement or one pass of it.
bool isMoveEvtTypeCompleted(platform::MovementEventType type);

// An armature of the second skeletal format: the skeleton file with its atlas. When an
// animation is given it plays from its first frame, without end when `loop` is set and
// once otherwise. `skin` is accepted for the callers' sake: the format here has one look
// per skeleton. Nothing when the file is not there.
std::shared_ptr<platform::Armature> createSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                                const std::string& skin = {}, const std::string& animation = {},
                                                bool loop = false, float scale = 1);
