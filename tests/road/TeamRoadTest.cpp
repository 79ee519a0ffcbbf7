// The team screen from the footer and what its buttons open.
#include "RoadFixture.h"

namespace {

// The team screen from the footer: each of its buttons, what it opens closed by its own
// control (the pet information tip among them), the formation dialog opened, changed
// and closed, then the battle tab.
TEST_F(Road, TheTeamScreenAndItsButtons) {
    auto steps = pastTheTutorial();
    steps.push_back({"60-team", [](RoadFixture& r) { r.tap("btn_2", 0.8); }});
    for (const char* button : {"lSprites", "btR", "btL", "awake_btn", "button_strengthen", "buttom_onekey",
                               "Button_friend", "btn_changeTeam"}) {
        const std::string name = std::string("61-team-") + button;
        steps.push_back({name, [button, name](RoadFixture& r) {
                             r.tap(button, 0.8);
                             r.dumpNow();
                             EXPECT_TRUE(r.shots->matches(r.picture(name)));
                             r.closeDialogs();
                             // Back on the team screen when the button led to a screen over it:
                             // by the return button such a screen has, else the back key.
                             auto team = [&r] {
                                 auto node = r.player.find("btn_changeTeam");
                                 return node && r.player.reaches(*node);
                             };
                             if (!team() && r.player.find("btnReturn")) r.tap("btnReturn", 0.8);
                             if (!team()) r.back(0.8);
                             EXPECT_TRUE(team()) << "not back on the team screen";
                         }, false});
    }
    steps.push_back({"62-battle-tab", [](RoadFixture& r) { r.tap("btn_3", 0.6); }, true, RoadFixture::kBattleTab});
    walk(steps);
}

}  // namespace
