// The act modules register themselves from their own files: every module file of the
// devserver is among the registered modules (none is left out by the linker or forgotten),
// and the world's table answers an act of each of them with its own answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "devserver/ActModules.h"
#include "devserver/ActTable.h"
#include "devserver/DrawGenerator.h"
#include "devserver/RoleActs.h"
#include "devserver/WorldFolder.h"
#include "support/SourceTree.h"

namespace {

using devserver::ActModules;
using devserver::ActTable;

// Reads the whole file into one string. A file that cannot be opened gives an empty text, which
// then counts as a file without acts or registrations.
std::string textOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Compares three views of the modules: the source files that define registerActs, the names those
// files register, and the names present in the running program. The sources are scanned as text
// because a module dropped by the linker leaves no trace in the program itself.
TEST(ActModules, EveryModuleFileRegistersItsModule) {
    const std::filesystem::path folder = platform::test::sourceFolder() + "tools/devserver";
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would end a plain one. Group 1 is the registered name.
    const std::regex registration(R"re(ActModules::Module registered\("(\w+)")re");
    std::set<std::string> registered, withActs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Only .cpp files are scanned, so a declaration in a header never counts as a module.
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = textOf(entry.path());
        const std::string module = entry.path().stem().string();
        // The account server's acts answer before any role (DevServer adds them); the role's
        // own acts and the modules' are registered by their owners.
        const bool owner = module == "AccountBook" || module == "RoleActs" || module == "ActModules";
        // The leading "::" matches a qualified name, as in a definition outside its class. The
        // three owners hold such a name too but are not modules, so they are left out here.
        if (text.find("::registerActs(") != std::string::npos && !owner)
            withActs.insert(module);
        // The iterator points into `text`, which therefore has to be a named string that outlives
        // the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            registered.insert((*it)[1]);
    }
    // Without this stop a wrong folder would leave the set empty and the first loop below would
    // pass without checking anything.
    ASSERT_FALSE(withActs.empty()) << "no module file under " << folder;
    const std::vector<std::string> names = ActModules::names();
    const std::set<std::string> linked(names.begin(), names.end());
    for (const std::string& module : withActs) {
        EXPECT_TRUE(registered.count(module)) << module << ".cpp gives registerActs and registers no module of its name";
        EXPECT_TRUE(linked.count(module)) << module << " is not among the program's registered modules";
    }
    // The opposite direction: a name registered in the program must belong to a file that was
    // found, so a renamed file or a mistyped name shows up here.
    for (const std::string& module : linked) EXPECT_TRUE(withActs.count(module)) << module << " has no module file";
}

// Builds the table as the world does and looks up one act for each module. It only checks that an
// answer is registered; no act is run. A new module needs a row in `known`, or the comparison of
// the sets at the end fails.
TEST(ActModules, TheWorldsTableAnswersAnActOfEachModule) {
    const std::string source = platform::test::sourceFolder();
    const devserver::WorldFolder world(source + "tools/devserver/world");
    devserver::DrawGenerator draws(devserver::DrawGenerator::DEFAULT_SEED, source + "res/config/pet.json");
    // The roles receive a pointer to `draws`, so `draws` is declared first and is destroyed after
    // them.
    const devserver::RoleActs roles(world, source + "res/config/", &draws);
    ActTable table;
    roles.registerActs(table);

    // One act of each module, under the mod the client sends it with.
    const struct {
        const char* module;
        const char* mod;
        const char* act;
    } known[] = {
        {"ActivityAnswers", "Activity", "digGoldMine"},
        {"ArenaAnswers", "Arena", "arenaMopup"},
        {"AwakeAnswers", "Pet", "petAwake"},
        {"AwardAnswers", "AwardCenter", "takeAward"},
        {"BattlePetAnswers", "BattlePet", "battlePetsummon"},
        {"BattlePetGrowthAnswers", "BattlePet", "battlePetstar"},
        {"BattleResults", "Level", "challengeBarrier"},
        {"DiscountShopAnswers", "LimitTimeDiscount", "limitTimeDiscountBuy"},
        {"DrawGenerator", "Mall", "drawSenior"},
        {"DailyTaskAnswers", "Daily", "dailyTakeBox"},
        {"DungeonAnswers", "Bio", "bioChallenge"},
        {"EliteAnswers", "Level", "mopupBarrier"},
        {"EnergyAnswers", "Energy", "energyAttackOpponent"},
        {"ExpeditionAnswers", "Expedition", "expeditionGetRank"},
        {"FormationAnswers", "Formation", "adjustFormation"},
        {"FriendAnswers", "Friend", "recvMP"},
        {"GearAnswers", "Equip", "equipPurify"},
        {"GroupPurchaseAnswers", "GroupPurchase", "groupPurchaseBuy"},
        {"GrowthAnswers", "Pet", "advanceGrade"},
        {"GuideGifts", "Guide", "finishStep"},
        {"GuildAnswers", "Alliance", "allianceCity"},
        {"GuildCopyAnswers", "Level", "guideCopyGetMapInfo"},
        {"GuildDonateAnswers", "Alliance", "allianceChargeAward"},
        {"GuildMemberAnswers", "Alliance", "allianceTransfer"},
        {"GuildReviewAnswers", "Alliance", "allianceJoin"},
        {"GuildShopAnswers", "Alliance", "allianceShopBuy"},
        {"GuildWarAnswers", "Alliance", "allianceRankScore"},
        {"HandUpAnswers", "Level", "resetBarrier"},
        {"ItemAnswers", "Item", "openBox"},
        {"LeagueAnswers", "League", "leagueChallenge"},
        {"LevelAnswers", "Level", "getEliteMapData"},
        {"LevelBoxAnswers", "Bio", "bioGetReward"},
        {"LuckAnswers", "Luck", "luckDraw"},
        {"MagicClockAnswers", "DrawManager", "draw"},
        {"MailAnswers", "Chat", "postNote"},
        {"MallAnswers", "Mall", "buyVipPackage"},
        {"MechaAnswers", "Mecha", "mechaDecompose"},
        {"MiJingAnswers", "Player", "queryRoleDetailInfo"},
        {"MineAnswers", "Mine", "mineGetRank"},
        {"PetShopAnswers", "PetShop", "petShopRefresh"},
        {"PirateAnswers", "Corsair", "corsairSharePirate"},
        {"PirateBossAnswers", "Boss", "bossRecordEvent"},
        {"PotionAnswers", "Item", "useWP"},
        {"RankAnswers", "Rank", "rankPraise"},
        {"RobHolyAnswers", "Holy", "getHolyDB"},
        {"RoleEdits", "Player", "modifyRoleFace"},
        {"SacredAnswers", "Wonder", "wonderapply"},
        {"SaleAnswers", "Holy", "holyReborn"},
        {"SevenDayAnswers", "HalfMonth", "halfMonthBuySpecial"},
        {"ShopAnswers", "Shop", "shopBuyObject"},
        {"StarAnswers", "Star", "query"},
        {"TeamAnswers", "Equip", "equipOneKeyEnhance"},
        {"TempleAnswers", "Temple", "submitMission"},
        {"TitleAnswers", "Title", "takeOffTitle"},
        {"TrainAnswers", "Pet", "petPotential"},
        {"TransformAnswers", "Pet", "petSwitchShowData"},
        {"TurntableAnswers", "Turntable", "drawTurntable"},
        {"WonderShopAnswers", "Wonder", "wondershop"},
    };
    std::set<std::string> covered;
    for (const auto& k : known) {
        // The text names module, mod and act, so a failure tells which row has lost its answer.
        // The loop goes on and reports every missing one.
        EXPECT_TRUE(table.find(k.mod, k.act).has_value()) << k.module << ": " << k.mod << "." << k.act;
        covered.insert(k.module);
    }
    const std::vector<std::string> names = ActModules::names();
    // Equality works both ways: a module without a row fails, and so does a row whose module is no
    // longer registered.
    EXPECT_EQ(covered, std::set<std::string>(names.begin(), names.end())) << "a known act of every module";
    // A known mod with an unknown act must find nothing, which shows that the lookups above
    // matched the act and not just the mod.
    EXPECT_FALSE(table.find("Wonder", "wonderNoSuchAct").has_value());
}

}  // namespace
