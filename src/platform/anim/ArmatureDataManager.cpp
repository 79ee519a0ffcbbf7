#include "platform/anim/ArmatureDataManager.h"

#include "platform/anim/ArmatureData.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/LazyInstance.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/SpriteFrameCache.h"

namespace platform {

ArmatureDataManager& ArmatureDataManager::getInstance() {
    return LazyInstance<ArmatureDataManager>::get([] { return new ArmatureDataManager(); });
}

void ArmatureDataManager::destroyInstance() { LazyInstance<ArmatureDataManager>::destroy(); }

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    if (isFileLoaded(file)) return true;
    auto text = FileUtils::getInstance().readText(file);
    if (!text) {
        Log::warning("armatures: no armature file '{}'", file);
        return false;
    }
    std::string error;
    auto data = ArmatureData::fromJson(*text, file, error);
    return add(file, std::move(data), error);
}

bool ArmatureDataManager::addSkeletonFileInfo(const std::string& skeletonFile, const std::string& atlasFile) {
    if (isFileLoaded(skeletonFile)) return true;
    auto text = FileUtils::getInstance().readText(skeletonFile);
    if (!text) {
        Log::warning("armatures: no skeleton file '{}'", skeletonFile);
        return false;
    }
    std::string error;
    auto data = SkeletonData::fromJson(*text, atlasFile, error);
    return add(skeletonFile, std::move(data), error);
}

bool ArmatureDataManager::add(const std::string& file, std::optional<ArmatureData> data, const std::string& error) {
    if (!data) {
        Log::error("armatures: refused '{}': {}", file, error);
        return false;
    }
    // The sheet is art: when it is missing the bones draw placeholders (the cache logs it),
    // and the movements and their events still play.
    if (!data->texture.empty()) SpriteFrameCache::getInstance().addSpriteFramesWithFile(data->texture);
    const std::string name = data->name;
    _files[file] = name;
    if (_armatures.count(name)) {
        // Two files give one armature: the one loaded first stays, as sprite frames do, so
        // armatures already on the stage and new ones look the same.
        Log::debug("armatures: '{}' gives the armature '{}' loaded already", file, name);
        return true;
    }
    _armatures[name] = std::make_shared<const ArmatureData>(std::move(*data));
    return true;
}

std::optional<std::string> ArmatureDataManager::getArmatureNameForFile(const std::string& file) const {
    auto it = _files.find(file);
    if (it == _files.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : it->second;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    auto it = _files.find(file);
    if (it == _files.end()) return;
    std::string name = it->second;
    _files.erase(it);
    // Another loaded file may give the same armature; it stays while one does.
    for (auto& [f, n] : _files)
        if (n == name) return;
    _armatures.erase(name);
}

void ArmatureDataManager::purge() {
    _files.clear();
    _armatures.clear();
}

}  // namespace platform
