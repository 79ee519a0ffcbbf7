#pragma once
// The configuration store's tests: a headless director on the virtual clock, the
// repository as the resource root, an optional data folder searched before the shipped
// res/ folder, and a clean slate of every singleton the store reaches, before and after.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/ConfigDigestTable.h"
#include "config/ConfigLoader.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/MonsterManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SacredManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"

class ConfigFixture : public ::testing::Test {
protected:
    using Json = platform::Json;

    void SetUp() override {
        namespace fs = std::filesystem;
        const char* source = std::getenv("PETCLIENT_SOURCE_DIR");
        _root = source ? fs::path(source) : fs::current_path();
        resetSingletons();
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(_root.string());
        _harness = std::make_unique<platform::test::Harness>();
        ModelBinding::install();  // the store reaches the model below through what it installs
    }

    void TearDown() override {
        ModelBinding::uninstall();
        resetSingletons();
        platform::NativeBridge::setCurrent(nullptr);
        _harness.reset();
        platform::FileUtils::destroyInstance();
        if (!_temp.empty()) std::filesystem::remove_all(_temp);
    }

    static void resetSingletons() {
        g_clientDB.reset();
        g_selfModel.reset();
        g_petManager.reset();
        g_equipManager.reset();
        g_holyManager.reset();
        g_itemManager.reset();
        g_awakeItemManager.reset();
        g_mechaManager.reset();
        g_battlePetManager.reset();
        g_guildManager.reset();
        g_sacredManager.reset();
        g_levelManager.reset();
        g_svrManager.reset();
        g_systemModelManager.reset();
        g_sdkManager.reset();
        g_monsterManager.reset();
        g_petCalculateManager.reset();
        g_titleManager.reset();
        g_uiHelper.reset();
        g_gameContext.reset();
        g_launcher.reset();
        confgMd5.reset();
        ConfigLoader::resetConfigTextNode();
    }

    // The folder searched first: a fixture folder of the repository, or the temp folder.
    void searchFirst(const std::string& folder) {
        platform::FileUtils::getInstance().setSearchPaths({folder});
    }
    void useFixture(const std::string& name) { searchFirst((_root / "tests/fixtures" / name).string() + "/"); }

    // A fresh temp folder searched first; tables are written into its config/ folder.
    void useTempFolder() {
        namespace fs = std::filesystem;
        _temp = fs::temp_directory_path() / ("petclient-config-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_temp);
        fs::create_directories(_temp / "config");
        searchFirst(_temp.string() + "/");
    }
    void writeTable(const std::string& file, const Json& rows) const {
        std::ofstream(_temp / "config" / file, std::ios::binary) << rows.dump();
    }

    ClientDB& makeStore() {
        g_clientDB = std::make_unique<ClientDB>();
        return *g_clientDB;
    }

    // Every manager the reward routing and the records reach, and the event bus.
    void makeManagers() {
        g_gameContext = std::make_shared<Context>();
        g_selfModel = std::make_unique<SelfModel>();
        g_systemModelManager = std::make_unique<SystemFuncsManager>();
        g_itemManager = std::make_unique<ItemManager>();
        g_petManager = std::make_unique<PetManager>();
        g_equipManager = std::make_unique<EquipManager>();
        g_holyManager = std::make_unique<HolyManager>();
        g_awakeItemManager = std::make_unique<AwakeItemManager>();
        g_mechaManager = std::make_unique<MechaManager>();
        g_battlePetManager = std::make_unique<BattlePetManager>();
        g_guildManager = std::make_unique<GuildManager>();
        g_sacredManager = std::make_unique<SacredManager>();
        g_levelManager = std::make_unique<LevelManager>();
        g_monsterManager = std::make_unique<MonsterManager>();
        g_petCalculateManager = std::make_unique<PetCalculateManager>();
        g_titleManager = std::make_unique<TitleManager>();
        g_uiHelper = std::make_unique<UIHelper>();
    }

    platform::test::Harness& harness() { return *_harness; }

    std::filesystem::path _root;
    std::filesystem::path _temp;
    std::unique_ptr<platform::test::Harness> _harness;
};
