// The team screen of a player with 500 pets, ten of them in the team, each wearing four
// pieces of equipment and two relics, headless. Reported: one page turn to the next team
// pet (its change of current pet and its red points, which ask for each of the ten
// cards whether a pet could join) and one rebuild of the page view, in µs.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/battle/BattleConstants.h"
#include "app/views/team/TeamView.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr int kPets = 500;
constexpr int kTeam = 10;

// The world of the screen: the tables, the managers, 500 pets and the team's gear.
class TeamWorld {
public:
    TeamWorld()
        : world({&g_selfModel, &g_sceneManager, &g_viewInfo, &g_tipManager, &g_guideManager, &g_uiHelper,
                 &g_systemModelManager, &g_petManager, &g_equipManager, &g_holyManager, &g_battlePetManager,
                 &g_petCalculateManager, &g_levelManager}) {
        g_selfModel->setLevel(60);  // every team position open
        platform::Json equipDB = platform::Json::object(), holyDB = platform::Json::object();
        for (int i = 0; i < kPets; ++i) {
            auto pet = g_petManager->createPetByTypeID(10001 + i % 8);
            const int64_t id = 1000 + i;
            pet->setID(id);
            const bool team = i < kTeam;
            pet->setData({{"level", 10 + i % 20},
                          {"formation", team ? i + 1 : 0},
                          {"formation_p", team ? G_DEFUALT_BATTLE_POS_TAB[static_cast<size_t>(i)] : 0}});
            g_petManager->addPet(pet);
            if (!team) continue;
            for (int type = 1; type <= 4; ++type)
                equipDB[std::to_string(id * 10 + type)] = {{"id", 30000 + type}, {"enhance", 10}, {"owner", id}};
            for (int type = 1; type <= 2; ++type)
                holyDB[std::to_string(id * 10 + type)] = {{"id", 60000 + type}, {"owner", id}};
        }
        g_equipManager->setEquipDB(equipDB);
        g_holyManager->setHolyDB(holyDB);
        g_petManager->updateInfo();
        view = TeamView::create();
        world.scene->addChild(view);
    }
    ~TeamWorld() { view.reset(); }

    BenchWorld world;
    std::shared_ptr<TeamView> view;
};

void BM_TeamViewPageTurn(benchmark::State& state) {
    TeamWorld world;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % kTeam;
        world.view->touchListener("pageChange", page);
    }
    state.counters["team"] = static_cast<double>(world.view->teamPetList().size());
}
BENCHMARK(BM_TeamViewPageTurn)->Unit(benchmark::kMicrosecond);

void BM_TeamViewCreatePetPageView(benchmark::State& state) {
    TeamWorld world;
    for (auto _ : state) world.view->createPetPageView();
}
BENCHMARK(BM_TeamViewCreatePetPageView)->Unit(benchmark::kMicrosecond);

}  // namespace
