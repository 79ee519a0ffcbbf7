// The local world's pet transform over a small role: each refusal with its code and the
// role as it was, the preview that changes nothing, and the transform that replaces the
// pet and takes the cost times the pets the source consumed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/TransformAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::TransformAnswers;
using platform::Json;

class TransformAnswersTest : public ::testing::Test {
protected:
    TransformAnswersTest() : transform(platform::test::sourceFolder() + "res/config/") {}

    // The sample Control rows: quality 2 from level 42, quality 1 from 50; other camps from
    // 45 (quality 2) and 55 (quality 1); costs "100;5000" and "200;10000;5".
    // Pets: 1 is 10011 (quality 2, camp 1), 2 is 10010 (quality 1, camp 2), 3 is 10005 in
    // the team, 4 is the exp pet 10007, 5 is 10001 (quality 3).
    static Json role(int64_t level, int64_t diamond = 10000, int64_t spirit = 100000, int64_t essence = 10) {
        return {{"roleDB", {{"level", level}, {"diamond", diamond}, {"spirit", spirit}}},
                {"petDB",
                 {{"1", {{"id", 10011}, {"level", 30}, {"grade", 2}, {"awake", {{"level", 0}, {"wear", {80001, 0, 0, 0}}}}}},
                  {"2", {{"id", 10010}, {"level", 20}}},
                  {"3", {{"id", 10005}, {"formation", 1}}},
                  {"4", {{"id", 10007}}},
                  {"5", {{"id", 10001}}}}},
                {"itemDB", {{"45071", essence}}}};
    }
    static Json ask(int64_t pet, int64_t target) { return {{"PetID", pet}, {"OpponetID", target}}; }
    static Json dataOf(const devserver::Reply& reply) { return Json::parse(reply.dataText, nullptr, false); }

    TransformAnswers transform;
};

TEST_F(TransformAnswersTest, EachRefusalHasItsCodeAndLeavesTheRoleAsItWas) {
    const struct {
        const char* act;
        Json params;
        Json state;
        const char* code;
    } cases[] = {
        {"petSwitchSwitchPet", Json::object(), role(60), "common_game_praram"},
        {"petSwitchSwitchPet", {{"PetID", "x"}, {"OpponetID", 10005}}, role(60), "common_game_praram"},
        {"petSwitchSwitchPet", ask(9, 10005), role(60), "common_game_praram"},       // not owned
        {"petSwitchSwitchPet", ask(3, 10011), role(60), "common_game_praram"},       // in the team
        {"petSwitchSwitchPet", ask(1, 10011), role(60), "common_game_praram"},       // its own kind
        {"petSwitchSwitchPet", ask(1, 10008), role(60), "common_game_praram"},       // an exp kind
        {"petSwitchSwitchPet", ask(1, 99999), role(60), "common_game_praram"},       // no such kind
        {"petSwitchSwitchPet", ask(4, 10011), role(60), "PetSwitch_QualityNone"},    // an exp pet
        {"petSwitchSwitchPet", ask(5, 10002), role(60), "PetSwitch_QualityNone"},    // quality 3
        {"petSwitchSwitchPet", ask(1, 10005), role(41), "PetSwitch_QualityNone"},    // below level 42
        {"petSwitchShowData", ask(2, 18006), role(49), "PetSwitch_QualityNone"},     // quality 1 below 50
        {"petSwitchSwitchPet", ask(1, 18006), role(60), "PetSwitch_DifftQuality"},
        {"petSwitchSwitchPet", ask(1, 10005), role(44), "PetSwitch_OrengeAcroessNot"},
        {"petSwitchSwitchPet", ask(2, 18006), role(54), "PetSwitch_RedAcroessNot"},
        {"petSwitchSwitchPet", ask(1, 10005), role(60, 99), "role_diamond_not_enough"},
        {"petSwitchSwitchPet", ask(1, 10005), role(60, 100, 4999), "PetSwitch_SpiritNotEnough"},
        {"petSwitchSwitchPet", ask(2, 18006), role(60, 200, 10000, 4), "PetSwitch_EssenceNotEnough"},
    };
    for (const auto& c : cases) {
        Json state = c.state;
        const auto reply = transform.answer(c.act, c.params, state);
        EXPECT_EQ(reply.code, c.code) << c.act << " " << c.params.dump();
        EXPECT_EQ(state, c.state) << c.act << " " << c.params.dump();
    }
}

TEST_F(TransformAnswersTest, ThePreviewShowsTheNewKindAndChangesNothing) {
    Json state = role(45);
    const auto reply = transform.answer("petSwitchShowData", ask(1, 10005), state);
    ASSERT_EQ(reply.code, "success");
    const Json pet = dataOf(reply)["petData"];
    EXPECT_EQ(pet["id"], 10005);
    EXPECT_EQ(pet["level"], 30);
    EXPECT_EQ(pet["grade"], 2);
    EXPECT_EQ(pet["awake"]["wear"], Json({0, 0, 0, 0}));  // worn items stay with the old kind
    EXPECT_EQ(state, role(45));
}

TEST_F(TransformAnswersTest, TheTransformReplacesThePetAndTakesTheCostTimesWhatItConsumed) {
    // Two fed pets and awakening level 3 (the rows ask for 1, 0 and 2 pets): six times.
    Json state = role(60, 600, 30000);
    state["petDB"]["1"]["feeds"] = {{"pet", {10005, 10005}}};
    state["petDB"]["1"]["awake"]["level"] = 3;
    const auto reply = transform.answer("petSwitchSwitchPet", ask(1, 10005), state);
    ASSERT_EQ(reply.code, "success") << reply.dataText;
    const Json data = dataOf(reply);
    const std::string newID = std::to_string(data["newPetID"].get<int64_t>());
    EXPECT_NE(newID, "1");
    EXPECT_FALSE(state["petDB"].contains("1"));
    EXPECT_EQ(state["petDB"][newID], data["petData"]);
    EXPECT_EQ(state["petDB"][newID]["id"], 10005);
    EXPECT_EQ(state["petDB"][newID]["awake"]["level"], 3);
    EXPECT_EQ(state["roleDB"]["diamond"], 0);
    EXPECT_EQ(state["roleDB"]["spirit"], 0);
    EXPECT_EQ(state["itemDB"]["45071"], 10);  // a two-number cost takes no essence
    EXPECT_EQ(data["dropdataExtends"],
              Json::parse(R"([{"objectID":43501,"objectCount":600},{"objectID":47501,"objectCount":30000}])"));

    // A quality-1 pet from level 55 into another camp: the third number is essence.
    Json red = role(55, 200, 10000, 5);
    const auto second = transform.answer("petSwitchSwitchPet", ask(2, 18006), red);
    ASSERT_EQ(second.code, "success");
    EXPECT_EQ(red["itemDB"]["45071"], 0);
    EXPECT_EQ(dataOf(second)["dropdataExtends"].size(), 3u);
}

}  // namespace
