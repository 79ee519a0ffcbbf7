#include "managers/SingletonRegistry.h"

#include <algorithm>
#include <array>
#include <memory>
#include <ranges>
#include <vector>

#include "app/network/Http.h"
#include "app/utility/Clock.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/ConfigDigestTable.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/TransformManager.h"
#include "managers/ShopManager.h"
#include "managers/MiJingManager.h"
#include "managers/WelfareManager.h"
#include "managers/VipManager.h"
#include "managers/FriendManager.h"
#include "managers/PirateBossManager.h"
#include "managers/PirateManager.h"
#include "managers/MallManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/DungeonManager.h"
#include "managers/DailyCopyManager.h"
#include "managers/EliteManager.h"
#include "managers/RankManager.h"
#include "managers/ArenaManager.h"
#include "managers/HandUpManager.h"
#include "managers/EnergyManager.h"
#include "managers/MineBaseManager.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/RichManager.h"
#include "managers/GroupPurchaseManager.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/MemoryCollector.h"
#include "managers/MonsterManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/PirateManager.h"
#include "managers/SacredManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "managers/TipManager.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/Log.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/FontMap.h"
#include "platform/scene/PictureSizes.h"
#include "platform/scene/SpriteFrameCache.h"
#include "serviceModel/SelfModel.h"

namespace {

using Stage = SingletonRegistry::Stage;
using Entry = SingletonRegistry::Entry;

template <class T>
void makeOne(std::unique_ptr<T>& global) {
    global = std::make_unique<T>();
}
template <class T>
void makeOne(std::shared_ptr<T>& global) {
    global = std::make_shared<T>();
}

// A global held by a smart pointer and made without arguments.
template <auto* Global>
constexpr Entry owned(std::string_view name, Stage stage) {
    return {name, stage, Global, [] { makeOne(*Global); }, [] { Global->reset(); }};
}

// The loader's order. The SDK bridge comes before the store, which asks it for the
// channel's files; the save file before the managers that read the player's options;
// every configuration group before the last stage, whose constructors read the tables.
constexpr std::array kEntries{
    // The launcher reads its settings and is made with the options of its platform.
    Entry{"g_launcherConfig", Stage::Launcher, &g_launcherConfig, nullptr, [] { g_launcherConfig = LauncherConfig(); }},
    Entry{"g_launcher", Stage::Launcher, &g_launcher, nullptr, [] { g_launcher.reset(); }},

    // The HTTP client comes first: the server link sends through it.
    owned<&g_http>("g_http", Stage::Modules),
    // (The protected numbers keep no shared state, so the step makes no number guard.)
    owned<&g_svrManager>("g_svrManager", Stage::Base),
    owned<&g_memoryCollector>("g_memoryCollector", Stage::Base),
    owned<&g_sdkManager>("g_sdkManager", Stage::Base),
    owned<&g_localShare>("g_localShare", Stage::Base),
    owned<&g_gameContext>("g_gameContext", Stage::Base),

    // The digest table is read on the store's first check, from the store's search paths.
    Entry{"confgMd5", Stage::Store, &confgMd5, [] {}, [] { confgMd5.reset(); }},
    owned<&g_clientDB>("g_clientDB", Stage::Store),

    // The loader's last step, in its fixed order: later constructors read what earlier
    // ones made, and every one may read the loaded tables.
    owned<&g_selfModel>("g_selfModel", Stage::Models),
    owned<&g_clock>("g_clock", Stage::Models),
    owned<&g_sceneManager>("g_sceneManager", Stage::Models),
    owned<&g_viewInfo>("g_viewInfo", Stage::Models),
    owned<&g_systemModelManager>("g_systemModelManager", Stage::Models),
    // The UI helper reads the control table's slot lists when it is made.
    owned<&g_uiHelper>("g_uiHelper", Stage::Models),
    owned<&g_tipManager>("g_tipManager", Stage::Models),
    owned<&g_itemManager>("g_itemManager", Stage::Models),
    owned<&g_petManager>("g_petManager", Stage::Models),
    owned<&g_equipManager>("g_equipManager", Stage::Models),
    owned<&g_holyManager>("g_holyManager", Stage::Models),
    owned<&g_titleManager>("g_titleManager", Stage::Models),
    owned<&g_monsterManager>("g_monsterManager", Stage::Models),
    owned<&g_battleReportManager>("g_battleReportManager", Stage::Models),
    owned<&g_petCalculateManager>("g_petCalculateManager", Stage::Models),
    owned<&g_welfareManager>("g_welfareManager", Stage::Models),
    owned<&g_levelManager>("g_levelManager", Stage::Models),
    owned<&g_arenaManager>("g_arenaManager", Stage::Models),
    owned<&g_mallManager>("g_mallManager", Stage::Models),
    owned<&g_expeditionManager>("g_expeditionManager", Stage::Models),
    owned<&g_shopManager>("g_shopManager", Stage::Models),
    owned<&g_friendManager>("g_friendManager", Stage::Models),
    owned<&g_pirateManager>("g_pirateManager", Stage::Models),
    owned<&g_activityManager>("g_activityManager", Stage::Models),
    owned<&g_dungeonManager>("g_dungeonManager", Stage::Models),
    owned<&g_vipManager>("g_vipManager", Stage::Models),
    owned<&g_guideManager>("g_guideManager", Stage::Models),
    owned<&g_obtainManager>("g_obtainManager", Stage::Models),
    owned<&g_riskManager>("g_riskManager", Stage::Models),
    // The sound manager reads the player's sound setting from the save file.
    owned<&g_audioManager>("g_audioManager", Stage::Models),
    owned<&g_dailyCopyManager>("g_dailyCopyManager", Stage::Models),
    owned<&g_chatManager>("g_chatManager", Stage::Models),
    owned<&g_rankManager>("g_rankManager", Stage::Models),
    owned<&g_guildManager>("g_guildManager", Stage::Models),
    owned<&g_awakeItemManager>("g_awakeItemManager", Stage::Models),
    owned<&g_eliteManager>("g_eliteManager", Stage::Models),
    // The loader makes the awake items' manager a second time here; the new one replaces
    // the first, so whatever the constructors between them read stays the first one's.
    owned<&g_awakeItemManager>("g_awakeItemManager, again", Stage::Models),
    owned<&g_pirateBossManager>("g_pirateBossManager", Stage::Models),
    owned<&g_leagueManager>("g_leagueManager", Stage::Models),
    owned<&g_energyManager>("g_energyManager", Stage::Models),
    owned<&g_mineBaseManager>("g_mineBaseManager", Stage::Models),
    owned<&g_mechaManager>("g_mechaManager", Stage::Models),
    owned<&g_groupPurchaseManager>("g_groupPurchaseManager", Stage::Models),
    owned<&g_richManager>("g_richManager", Stage::Models),
    owned<&g_transformManager>("g_transformManager", Stage::Models),
    owned<&g_battlePetManager>("g_battlePetManager", Stage::Models),
    owned<&g_miJingManager>("g_miJingManager", Stage::Models),
    owned<&g_sacredManager>("g_sacredManager", Stage::Models),
    owned<&g_handUpManager>("g_handUpManager", Stage::Models),
};

// The table and, after it, the rows the upper layers add when they are linked.
std::vector<Entry>& allEntries() {
    static std::vector<Entry> all(kEntries.begin(), kEntries.end());
    return all;
}

}  // namespace

std::span<const Entry> SingletonRegistry::entries() { return allEntries(); }

void SingletonRegistry::addUpperEntry(const Entry& entry) {
    auto& all = allEntries();
    if (std::ranges::find(all, entry.global, &Entry::global) == all.end()) all.push_back(entry);
}

void SingletonRegistry::createStage(Stage stage) {
    for (const auto& entry : allEntries()) {
        if (entry.stage == stage && entry.create) entry.create();
    }
}

void SingletonRegistry::createAll() {
    for (const auto& entry : allEntries()) {
        if (entry.create) entry.create();
    }
}

bool SingletonRegistry::create(std::initializer_list<const void*> globals) {
    bool ok = true;
    for (const void* global : globals) {
        auto it = std::ranges::find(allEntries(), global, &Entry::global);
        if (it == allEntries().end()) {
            platform::Log::warning("singletons: a global asked for is not in the table");
            ok = false;
        } else if (!it->create) {
            platform::Log::warning("singletons: {} is made by its owner, not here", it->name);
            ok = false;
        }
    }
    for (const auto& entry : allEntries()) {
        if (entry.create && std::ranges::find(globals, entry.global) != globals.end()) entry.create();
    }
    return ok;
}

void SingletonRegistry::resetAll() {
    for (const auto& entry : allEntries() | std::views::reverse) entry.reset();
    resetPlatformCaches();
}

void SingletonRegistry::resetGame() {
    for (const auto& entry : allEntries() | std::views::reverse)
        if (entry.stage != Stage::Launcher) entry.reset();
    platform::ArmatureDataManager::destroyInstance();
    platform::AnimationCache::destroyInstance();
    platform::SpriteFrameCache::destroyInstance();
    platform::FontMap::getInstance().reset();
    platform::PictureSizes::getInstance().reset();
}

void SingletonRegistry::resetPlatformCaches() {
    // Descriptions and frames first: they were read through the file paths dropped last.
    platform::ArmatureDataManager::destroyInstance();
    platform::AnimationCache::destroyInstance();
    platform::SpriteFrameCache::destroyInstance();
    platform::FontMap::getInstance().reset();
    platform::PictureSizes::getInstance().reset();
    platform::FileUtils::destroyInstance();
}
