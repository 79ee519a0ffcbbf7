/*
 * Logs resource paths under a current module and, on phones, empties the animation and sprite
 * frame caches before reloading the shared icon sheets.
 */
#include "managers/MemoryCollector.h"

#include "launcher/Launcher.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteFrameCache.h"

std::unique_ptr<MemoryCollector> g_memoryCollector;

void MemoryCollector::setCurrentMod(const std::string& name) {
    // Choosing a module again, even the current one, drops what was logged for it before.
    _mod = name;
    _resTable[name].clear();
}

void MemoryCollector::logRes(const std::string& path, const std::string& t) {
    if (!_mod) return;
    _resTable[*_mod].push_back({path, t});
}

void MemoryCollector::collect() {
    if (!g_launcher || !(g_launcher->isAndroid() || g_launcher->isIos())) return;
    auto& frames = platform::SpriteFrameCache::getInstance();
    // Counted before the purge, for the log line below.
    const size_t armatures = platform::ArmatureDataManager::getInstance().getArmatureCount();
    platform::ArmatureDataManager::getInstance().purge();
    const size_t removed = frames.removeUnusedSpriteFrames();
    platform::Log::info("memory: dropped {} armatures and {} unused sprite frames, {} frames kept", armatures, removed,
                        frames.getSpriteFrameCount());
    // Must follow the removal, which may have dropped icon frames that nothing showed at that
    // moment.
    for (const char* sheet : kIconSheets) frames.addSpriteFramesWithFile(sheet);
}
