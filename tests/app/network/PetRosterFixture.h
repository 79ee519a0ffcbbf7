#pragma once
// The server link with the pet tables of the fixture world over the shipped ones (and the
// shipped equipment, relic and battle pet tables), the roster's managers and the model
// binding, logged in as the sample world's account. The roster of its recorded login:
// pets 101 to 108 (106 and 107 untouched copies, 108 an exp pet), equipment 201 to 203,
// relics 301 to 303.
#include <filesystem>
#include <optional>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"

class PetRosterFixture : public ServerLinkFixture {
protected:
    // `logIn`: false leaves the login to the test (to listen to what it brings first).
    explicit PetRosterFixture(bool logIn = true) {
        const std::string folder = platform::test::sourceFolder() + "tests/fixtures/pets/";
        platform::FileUtils::getInstance().addSearchPath(folder, true);
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group)
            for (const auto& table : ClientDB::group(group)) {
                const std::string field = table.field;
                if (std::filesystem::exists(folder + "config/" + table.file) || field.rfind("animal", 0) == 0 ||
                    field == "equip" || field == "holy")
                    g_clientDB->loadTable(table.field, table.file,
                                          table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_guildManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battlePetManager, &g_battleReportManager, &g_titleManager, &g_petCalculateManager});
        ModelBinding::install();
        if (logIn) logInOnce();
    }
    ~PetRosterFixture() override { ModelBinding::uninstall(); }

    void logInOnce() {
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
};
