// The adventure hub from the footer and its secret realm.
#include "RoadFixture.h"

#include "app/views/mijing/MiJingMainView.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskView.h"
#include "platform/ui/ScrollView.h"

namespace {

// The adventure hub from the footer's adventure button, for a role raised past the secret
// realm's level: the hub's list carried to its secret-realm cell, the realm's map of the
// world's starting record, the realm's return button back to the hub, and the city.
std::shared_ptr<MiJingMainView> realm(RoadFixture& r) { return r.content<MiJingMainView>(); }

TEST_F(Road, TheAdventureHubAndTheSecretRealm) {
    auto steps = pastTheTutorial();
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-adventure-hub", [](RoadFixture& r) {
                         ASSERT_TRUE(r.toAdventureHub()) << "the adventure button did not open the hub";
                     }});
    steps.push_back({"a2-secret-realm", [](RoadFixture& r) {
                         ASSERT_TRUE(r.adventureHub());
                         ASSERT_TRUE(r.tapHubCell(5300, true)) << "no secret-realm cell";
                         ASSERT_TRUE(realm(r)) << "the realm did not open";
                         r.until([&] { return realm(r) && realm(r)->isBuilt(); }, "the realm's map", 10);
                         r.wait(1);
                     }});
    steps.push_back({"a3-realm-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(r.adventureHub()) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"a4-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
