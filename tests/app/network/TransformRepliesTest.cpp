// The pet transform replies of the server link, each answered with a scripted reply in the
// sample world: the preview changes nothing, the transform replaces the source with the
// new pet and books what it cost, and a charge of spirit tells the currency header too.
// The roster of the recorded login: pets 101 to 108 (106 and 107 free copies of 10006),
// 200 diamonds, no spirit.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/network/PetRosterFixture.h"
#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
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
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

class TransformRepliesTest : public PetRosterFixture {
protected:
    TransformRepliesTest() {
        modifications = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++modified; });
    }
    ~TransformRepliesTest() override {
        modifications = {};
    }

    Heard answer(const std::string& key, const std::string& act, const Json& params, const Json& data) {
        return answered(key, act, Reply::success(data), params);
    }
    static int64_t essence() {
        auto item = g_itemManager->getItem(ITEM_ESSENCE_SPR);
        return item ? item->getCount() : 0;
    }

    int modified = 0;
    platform::Registration modifications;
};

const platform::Json kAsked = {{"PetID", 106}, {"OpponetID", 10005}};
const platform::Json kNewPet = {{"id", 10005}, {"level", 1}, {"grade", 0}};

TEST_F(TransformRepliesTest, ThePreviewHandsBackItsReplyAndChangesNothing) {
    const size_t pets = g_petManager->getPetList().size();
    const Json data = {{"petData", kNewPet}};
    Heard heard = answer("PetSwitchShowData", "petSwitchShowData", kAsked, data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result, data);
    EXPECT_EQ(g_petManager->getPetList().size(), pets);
    EXPECT_TRUE(g_petManager->getPetByID(106));
    EXPECT_EQ(g_selfModel->getDiamond(), 200);
    EXPECT_EQ(modified, 0);
}

// Each cost line is taken from its holding; whatever the lines, the header hears of the
// change once per currency that tells it (diamonds themselves, spirit through the handler).
TEST_F(TransformRepliesTest, TheTransformReplacesTheSourceAndBooksEachCostLine) {
    struct Case {
        Json lines;
        int64_t diamonds, spirit, essence;
        int events;
    };
    const std::vector<Case> cases = {
        {Json::parse(R"([{"objectID":43501,"objectCount":100},{"objectID":47501,"objectCount":500}])"), 100, 4500, 7, 2},
        {Json::parse(R"([{"objectID":47501,"objectCount":1000}])"), 200, 4000, 7, 1},
        {Json::parse(R"([{"objectID":43501,"objectCount":50}])"), 150, 5000, 7, 1},
        {Json::parse(R"([{"objectID":43501,"objectCount":10},{"objectID":47501,"objectCount":10},)"
                     R"({"objectID":45071,"objectCount":5}])"),
         190, 4990, 2, 2},
        // a line without a count is skipped; the reply is still applied
        {Json::parse(R"([{"objectID":43501}])"), 200, 5000, 7, 0},
    };
    int64_t next = 120;
    for (const Case& c : cases) {
        // A fresh source each time: the free copy 106 again.
        if (!g_petManager->getPetByID(106)) g_petManager->addPetByServiceData(106, Json{{"id", 10006}, {"level", 1}});
        g_selfModel->getRoleVo()["diamond"] = 200;
        g_selfModel->getRoleVo()["spirit"] = 5000;
        g_clientDB->updateItem(Json(ITEM_ESSENCE_SPR), Json(7 - essence()), Json(), "test");
        modified = 0;

        const Json data = {{"newPetID", next}, {"petData", kNewPet}, {"dropdataExtends", c.lines}};
        Heard heard = answer("PetSwitchSwitchPet", "petSwitchSwitchPet", kAsked, data);
        ASSERT_EQ(heard.replies, 1) << c.lines.dump();
        EXPECT_EQ(heard.result, data);
        EXPECT_FALSE(g_petManager->getPetByID(106)) << c.lines.dump();
        auto made = g_petManager->getPetByID(next);
        ASSERT_TRUE(made) << c.lines.dump();
        EXPECT_EQ(made->getConfigID(), 10005);
        EXPECT_EQ(g_selfModel->getDiamond(), c.diamonds) << c.lines.dump();
        EXPECT_EQ(g_selfModel->getSpirit(), c.spirit) << c.lines.dump();
        EXPECT_EQ(essence(), c.essence) << c.lines.dump();
        EXPECT_EQ(modified, c.events) << c.lines.dump();
        ++next;
    }
}

}  // namespace
