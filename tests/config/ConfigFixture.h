#pragma once
// The configuration store's tests: a headless director on the virtual clock, the
// repository as the resource root, an optional data folder searched before the shipped
// res/ folder, and a clean slate of every singleton the store reaches, before and after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
#include "support/SingletonScope.h"
#include "support/TempDir.h"

class ConfigFixture : public ::testing::Test {
protected:
    using Json = platform::Json;

    void SetUp() override {
        namespace fs = std::filesystem;
        const char* source = std::getenv("PETCLIENT_SOURCE_DIR");
        _root = source ? fs::path(source) : fs::current_path();
        _singletons.emplace();
        platform::FileUtils::getInstance().setResourceRoot(_root.string());
        _harness = std::make_unique<platform::test::Harness>();
        ModelBinding::install();  // the store reaches the model below through what it installs
    }

    void TearDown() override {
        ModelBinding::uninstall();
        _singletons.reset();
        platform::NativeBridge::setCurrent(nullptr);
        _harness.reset();
        _temp.reset();
    }

    // The folder searched first: a fixture folder of the repository, or the temp folder.
    void searchFirst(const std::string& folder) {
        platform::FileUtils::getInstance().setSearchPaths({folder});
    }
    void useFixture(const std::string& name) { searchFirst((_root / "tests/fixtures" / name).string() + "/"); }

    // A fresh temp folder searched first; tables are written into its config/ folder.
    void useTempFolder() {
        _temp.emplace();
        std::filesystem::create_directories(_temp->path() + "config");
        searchFirst(_temp->path());
    }
    void writeTable(const std::string& file, const Json& rows) const {
        _temp->write("config/" + file, rows.dump());
    }

    ClientDB& makeStore() {
        _singletons->create({&g_clientDB});
        return *g_clientDB;
    }

    // Every manager the reward routing and the records reach, and the event bus.
    // A new store holding every table of tests/fixtures/<name>/config, under the keys the
    // game gives them; that fixture folder is searched first.
    ClientDB& loadFixtureTables(const std::string& name) {
        useFixture(name);
        const auto folder = _root / "tests/fixtures" / name / "config";
        ClientDB& db = makeStore();
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group) {
            for (const auto& table : ClientDB::group(group)) {
                if (!std::filesystem::exists(folder / table.file)) continue;
                db.loadTable(table.field, table.file,
                             table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        }
        return db;
    }

    void makeManagers() {
        _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_itemManager, &g_petManager,
                             &g_equipManager, &g_holyManager, &g_awakeItemManager, &g_mechaManager,
                             &g_battlePetManager, &g_guildManager, &g_sacredManager, &g_levelManager,
                             &g_monsterManager, &g_petCalculateManager, &g_titleManager, &g_uiHelper});
    }

    platform::test::Harness& harness() { return *_harness; }

    std::filesystem::path _root;
    std::optional<platform::test::SingletonScope> _singletons;
    std::optional<platform::test::TempDir> _temp;
    std::unique_ptr<platform::test::Harness> _harness;
};
