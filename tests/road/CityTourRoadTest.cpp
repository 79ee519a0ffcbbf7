// The city tour: the footer's tabs, the buildings of the city's home and each entry of its
// develop and more menus, each left again for the city.
#include "RoadFixture.h"

#include "app/views/main/MainView.h"

namespace {

using Step = RoadFixture::Step;

// A step that taps a button of the city's home (by its system id) and then comes back.
Step homeButton(const std::string& name, int64_t sysID) {
    return {name, [sysID](RoadFixture& r) {
                auto view = r.home();
                ASSERT_TRUE(view) << "not on the city's home";
                r.tapNode(view->btn(sysID), 1);
            }};
}

std::vector<Step> footerTabs() {
    std::vector<Step> steps;
    const char* names[] = {"", "city", "team", "battle", "adventure", "bag", "mall"};
    for (int place = 2; place <= 6; ++place) {
        steps.push_back({std::string("20-footer-") + std::to_string(place) + "-" + names[place], [place](RoadFixture& r) {
                             // The adventure hub's cells have slid in by 2 s.
                             r.tap("btn_" + std::to_string(place), place == 4 ? 2.2 : 0.6);
                             r.dumpNow();
                         }, true, place == 3 ? RoadFixture::kBattleTab : 0.002});
        steps.push_back({std::string("20-footer-") + std::to_string(place) + "-back", [](RoadFixture& r) { r.toCity(); },
                         false});
    }
    return steps;
}

std::vector<Step> buildings() {
    std::vector<Step> steps;
    for (auto [name, id] : {std::pair{"guild", 2900}, std::pair{"stars", 1000}, std::pair{"recycle", 1100},
                            std::pair{"shop", 700}}) {
        auto open = homeButton(std::string("30-building-") + name, id);
        auto play = open.play;
        open.play = [play](RoadFixture& r) {
            play(r);
            r.dumpNow();
        };
        steps.push_back(open);
        steps.push_back({std::string("30-building-") + name + "-back", [](RoadFixture& r) { r.toCity(); }, false});
    }
    return steps;
}

TEST_F(Road, TheCityTourFooterAndBuildings) {
    auto steps = pastTheTutorial();
    steps.push_back({"19-city-home", [](RoadFixture& r) { r.toCity(); }});
    for (auto& s : footerTabs()) steps.push_back(s);
    for (auto& s : buildings()) steps.push_back(s);
    walk(steps);
}

// A fold-out menu of the city's home opened by its toggle, each of its entries tapped
// (coming back to the city after each), and the menu folded again.
std::vector<Step> menu(const std::string& prefix, MainView::Menu kind, const std::vector<int64_t>& ids) {
    std::vector<Step> steps;
    auto open = [kind](RoadFixture& r) {
        auto view = r.home();
        ASSERT_TRUE(view);
        if (!view->isOpen(kind)) r.tapNode(view->toggle(kind), 0.8);
        ASSERT_TRUE(r.home()->isOpen(kind)) << "the menu did not open";
    };
    steps.push_back({prefix + "-open", open});
    for (int64_t id : ids) {
        const std::string name = prefix + "-" + std::to_string(id);
        steps.push_back({name, [open, id, name](RoadFixture& r) {
                             open(r);
                             if (::testing::Test::HasFatalFailure()) return;
                             r.tapNode(r.home()->btn(id), 1);
                             r.dumpNow();
                             // What the entry shows, then a dialog it opened closed by its own control.
                             EXPECT_TRUE(r.shots->matches(r.picture(name)));
                             r.closeDialogs();
                         }, false});
        steps.push_back({prefix + "-" + std::to_string(id) + "-back", [](RoadFixture& r) { r.toCity(); }, false});
    }
    steps.push_back({prefix + "-folded", [kind](RoadFixture& r) {
                         auto view = r.home();
                         ASSERT_TRUE(view);
                         if (view->isOpen(kind)) r.tapNode(view->toggle(kind), 0.8);
                         EXPECT_FALSE(r.home()->isOpen(kind));
                     }});
    return steps;
}

TEST_F(Road, EachEntryOfTheDevelopAndMoreMenus) {
    auto steps = pastTheTutorial();
    steps.push_back({"40-city-home", [](RoadFixture& r) { r.toCity(); r.dumpNow(); }, false});
    for (auto& s : menu("41-develop", MainView::Menu::Develop, {200, 300, 400, 5200})) steps.push_back(s);
    for (auto& s : menu("42-more", MainView::Menu::More, {1500, 2300, 3900, 2800, 2100, 2400, 5100})) steps.push_back(s);
    walk(steps);
}

}  // namespace
