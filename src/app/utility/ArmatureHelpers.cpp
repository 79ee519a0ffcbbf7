/*
 * Loads animations from files and starts them, returning null whenever a file or its data cannot
 * be had, so callers have to check the result. loadCCSArmature registers the file, creates the
 * armature, attaches the callbacks and then plays. getAnim builds on it for effects that may
 * remove themselves at their end, and createSpine follows the same steps for a skeleton with its
 * atlas. The armature returned has no parent yet; the caller adds it to the stage.
 */
#include "app/utility/ArmatureHelpers.h"

#include <utility>

#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/fs/FileUtils.h"

// Folder "ui" and name "star" give "animation/ui/star/star" plus ANIMATION_TYPE. An empty folder
// drops its level: "animation/star/star" plus the same ending.
std::string armatureFilePath(const std::string& folder, const std::string& name) {
    std::string path = "animation/";
    if (!folder.empty()) path += folder + "/";
    return path + name + "/" + name + std::string(ANIMATION_TYPE);
}

void playCCSArmature(const std::shared_ptr<platform::Armature>& armature,
                     const std::optional<ArmatureMovement>& animation, std::optional<int> loop) {
    if (!armature || !animation) return;
    // An unset loop is passed on as -1, distinct from the 0 and 1 a caller may give.
    const int loopSetting = loop.value_or(-1);
    // The movement is either a name or an index. An empty name plays nothing, while index 0 is a
    // real choice.
    if (const auto* name = std::get_if<std::string>(&*animation)) {
        if (name->empty()) return;
        armature->getAnimation().play(*name, 0, loopSetting);
    } else {
        armature->getAnimation().playWithIndex(std::get<int>(*animation), 0, loopSetting);
    }
}

std::shared_ptr<platform::Armature> loadCCSArmature(const std::string& folder, const std::string& name,
                                                    const CCSArmatureOptions& options) {
    const std::string file = armatureFilePath(folder, name);
    // An effect whose file is not shipped is simply not shown.
    if (!platform::FileUtils::getInstance().isFileExist(file)) return nullptr;
    if (!platform::ArmatureDataManager::getInstance().addArmatureFileInfo(file)) return nullptr;
    auto armature = platform::Armature::create(name);
    if (!armature) return nullptr;
    // The callbacks go in before playing starts, so that they cannot miss an event of the first
    // movement.
    if (options.onMovement) armature->getAnimation().setMovementEventCallFunc(options.onMovement);
    if (options.onFrame) armature->getAnimation().setFrameEventCallFunc(options.onFrame);
    if (!options.noPlay) playCCSArmature(armature, options.animation, options.loop);
    return armature;
}

bool isMoveEvtTypeCompleted(platform::MovementEventType type) {
    return type == platform::MovementEventType::COMPLETE || type == platform::MovementEventType::LOOP_COMPLETE;
}

std::shared_ptr<platform::Armature> getAnim(const std::string& folder, const std::string& name,
                                            const std::string& animation, bool removeAtEnd,
                                            std::function<void()> onEnd,
                                            platform::ArmatureAnimation::FrameEventCallback onFrame) {
    if (name.empty()) return nullptr;
    CCSArmatureOptions options;
    // Movement 0 is started by the load, played with loop 1. A named animation replaces it below.
    options.animation = ArmatureMovement(0);
    options.loop = 1;
    options.onFrame = std::move(onFrame);
    options.onMovement = [removeAtEnd, onEnd = std::move(onEnd)](const std::shared_ptr<platform::Armature>& armature,
                                                                  platform::MovementEventType type, const std::string&) {
        // A completed loop counts as the end too, so a looping movement also leaves after its
        // first pass. With removeAtEnd false the armature stays and onEnd is not called.
        if (!removeAtEnd || !isMoveEvtTypeCompleted(type)) return;
        // Off the stage the armature gets no more updates, so this runs once per showing.
        if (armature) armature->removeFromParent();
        // Called after the removal, so onEnd finds the armature already off the stage.
        if (onEnd) onEnd();
    };
    auto armature = loadCCSArmature(folder, name, options);
    // No loop is given here, so a named animation runs with -1 and not with the 1 set in the
    // options.
    if (armature && !animation.empty()) playCCSArmature(armature, ArmatureMovement(animation));
    return armature;
}

// The skin argument is accepted but has no effect on the result.
std::shared_ptr<platform::Armature> createSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                                const std::string& /*skin*/, const std::string& animation, bool loop,
                                                float scale) {
    if (!platform::FileUtils::getInstance().isFileExist(skeletonFile)) return nullptr;
    auto& loader = platform::ArmatureDataManager::getInstance();
    if (!loader.addSkeletonFileInfo(skeletonFile, atlasFile)) return nullptr;
    // The armature's name comes from the loaded data and not from the path, so the file has to be
    // registered first.
    auto name = loader.getArmatureNameForFile(skeletonFile);
    if (!name) return nullptr;
    auto skeleton = platform::Armature::create(*name);
    if (!skeleton) return nullptr;
    skeleton->setScale(scale);
    // Without an animation name the skeleton is returned scaled but not playing.
    if (!animation.empty()) skeleton->getAnimation().play(animation, 0, loop ? 1 : 0);
    return skeleton;
}
