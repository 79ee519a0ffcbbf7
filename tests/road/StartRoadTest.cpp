// The road's start: the first start through registering, role creation and the tutorial, and
// the city as it was left after the program and the world run again.
#include "RoadFixture.h"

#include "managers/GuideManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using Step = RoadFixture::Step;

// What the city showed before the program stopped, to be seen again after its restart.
struct Kept {
    int64_t face = 0;
    int64_t gold = 0;
};

// The program stopped and started again on the same save folder and the same world: the
// remembered account logs in, and the city shows the role as it was left.
std::vector<Step> restart(Kept& kept) {
    return {
        {"13-restart-login-home", [&kept](RoadFixture& r) {
             kept.face = g_selfModel->getFaceID();
             r.stopProgram();
             // The gold as the world keeps it: what the idle fight brought in since its last
             // report to the world is the client's own until then.
             kept.gold = platform::JsonField::wholeOr(r.storedRole()["roleDB"], "gold", -1);
             r.restartWorld();
             r.startProgram();
             r.until([&] { return r.running() == "LoginScene"; }, "the login scene", 30);
             r.wait(1);
         }},
        {"15-restart-server-choice", [](RoadFixture& r) { r.tap("cp_btn_old_start", 1.5); }},
        {"16-restart-city", [&kept](RoadFixture& r) {
             r.tap("cs_btn", 0.5);
             r.until([&] { return r.running() == "CityScene"; }, "the city", 10);
             r.wait(0.8);  // the header and the footer slide in
             // The idle battle's fighters come in when the world's replies do: the picture
             // is taken once they stand and the search runs.
             r.until([&] { return r.shows("Searching: "); }, "the idle battle's search", 10);
             EXPECT_TRUE(r.shows(RoadFixture::kRoleName)) << "the header does not show the role's name";
             EXPECT_TRUE(r.shows(std::to_string(kept.gold)))
                 << "the header does not show the gold kept, " << kept.gold << " (the role has " << g_selfModel->getGold() << ")";
             EXPECT_EQ(g_selfModel->getFaceID(), kept.face);
             // The new role's steps are not queued again; what the role's level and pets
             // bring in later is theirs.
             for (int i = 1; auto row = g_guideManager->getStepData(i); ++i)
                 EXPECT_NE(row->value("groupID", Json()), 1) << "step " << row->value("ID", Json()) << " again";
             EXPECT_FALSE(g_guideManager->getTalkLayer());
             EXPECT_TRUE(g_guideManager->getFingerNodes().empty());
         }, true, RoadFixture::kBattleTab},
    };
}

TEST_F(Road, FromTheFirstStartThroughTheTutorialAndAfterARestart) {
    Kept kept;
    auto steps = firstStart();
    for (auto& s : tutorial()) steps.push_back(s);
    for (auto& s : restart(kept)) steps.push_back(s);
    for (auto& s : steps) {
        auto play = s.play;
        // PETCLIENT_ROAD_DUMP=1 lists after each step what a tap would reach, for a person
        // writing the next step.
        s.play = [play](RoadFixture& r) {
            play(r);
            r.dumpNow("after");
        };
    }
    walk(steps);
}

}  // namespace
