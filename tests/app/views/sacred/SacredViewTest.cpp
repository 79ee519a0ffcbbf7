// The sacred lobby in the city against the local world, whose status answers
// are scripted per test: each state's controls and the city footer, the 3 s
// poll without the mask and its guard, a member following the room's script
// into the matching dialog once and into the replay, the poll coming back after
// each failure of what stopped it, the captain's fight checks and re-query, the
// start countdown, seat drags, the member menu, the open check and the
// challenge purchase through the buy dialog's opener.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/AskedTip.h"
#include "app/network/Http.h"
#include "app/scenes/CityScene.h"
#include "app/tips/TipConfirm.h"
#include "app/views/BuyItemTipNew.h"
#include "app/views/sacred/SacredBattleView.h"
#include "app/views/sacred/SacredMatchChallenger.h"
#include "app/views/sacred/SacredNoRewardTips.h"
#include "app/views/sacred/SacredTeammateTips.h"
#include "app/views/sacred/SacredView.h"
#include "app/views/sacred/SacredWorld.h"
#include "app/views/sacred/c_SacredTeammate.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"

namespace {

using devserver::Reply;
using platform::Json;

class SacredViewTest : public SacredWorld {
protected:
    SacredViewTest() {
        self = g_selfModel->getRoleID();
        world.server().onAct("Wonder.wonderqueryInfo", [this](const Json&, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_hold) {
                // Held until released, then answered as the status stands now.
                Reply held = Reply::success(_status);
                held.neverAnswer = true;
                return held;
            }
            if (!_statusCode.empty()) return Reply::error(_statusCode);
            return Reply::success(_status);
        });
        // The world refuses the captain's start unless a test holds it.
        world.server().onAct("Wonder.wonderstartBattle", [this](const Json&, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            Reply refused = Reply::error("wonder_member_not_ready");
            // A held start is refused once it is let go.
            refused.neverAnswer = _holdStart;
            return refused;
        });
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        setStatus(noRoom());
    }
    ~SacredViewTest() override {
        world.server().releaseHeld();
        if (auto v = view()) v->removeFromParent();
    }

    // ---- the scripted world ----
    Json member(int64_t id, const std::string& name, int symbol, int ready, int64_t challenges = 2) const {
        return {
            {"roleID", id},     {"name", name},   {"vip", 2},        {"svrID", 1},     {"face", 2},
            {"symbol", symbol}, {"ready", ready}, {"titleID", 1003}, {"power", 24000}, {"challenge_num", challenges}};
    }
    // The captain (the player when `captain`) in seat 1 and `others` members
    // after it, the first `ready` of them ready; the player in seat `selfSeat`
    // when not the captain.
    Json roomOf(int others, int ready, bool captain, int selfSeat = 2, int open = 1, int script = 0) const {
        Json slots = Json::array();
        slots.push_back(member(captain ? self : 9001, captain ? "Wanderer" : "Brisk", 1, 0));
        for (int s = 2; s <= 5; ++s) {
            if (s > others + 1) {
                slots.push_back(Json::object());
                continue;
            }
            const bool me = !captain && s == selfSeat;
            slots.push_back(
                member(me ? self : 9000 + s, me ? "Wanderer" : "Mate" + std::to_string(s), 0, s - 1 <= ready ? 1 : 0));
        }
        return {{"data", slots},   {"open", open},   {"script", script},
                {"activeAdd", 10}, {"friendAdd", 5}, {"allianceAdd", 0}};
    }
    static Json db(int64_t room, int captain, int64_t challenges = 3, int64_t purchases = 10) {
        return {{"room", room}, {"captain", captain}, {"challenge_num", challenges}, {"buy_challenge_num", purchases},
                {"score", 40},  {"honor", 20}};
    }
    static Json noRoom() { return {{"wonderDB", db(0, 0)}, {"roomInfo", Json::object()}}; }
    Json captainOf(int others, int ready, int open = 1) const {
        return {{"wonderDB", db(31, 1)}, {"roomInfo", roomOf(others, ready, true, 2, open)}};
    }
    Json memberOf(int others, int ready, int script = 0, int selfSeat = 3) const {
        return {{"wonderDB", db(9001, 0)}, {"roomInfo", roomOf(others, ready, false, selfSeat, 1, script)}};
    }
    void setStatus(Json status, int64_t cd = 0) {
        status["myRank"] = 0;
        status["titleID"] = 1003;
        status["startBattleCD"] = cd;
        std::lock_guard<std::mutex> lock(_mutex);
        _status = std::move(status);
    }
    void hold(bool on) {
        std::lock_guard<std::mutex> lock(_mutex);
        _hold = on;
    }
    void refuseStatus(const std::string& code) {
        std::lock_guard<std::mutex> lock(_mutex);
        _statusCode = code;
    }

    // ---- the lobby ----
    std::shared_ptr<SacredView> view() const {
        return std::dynamic_pointer_cast<SacredView>(_city->getContentLayer()->getChildByName(SacredView::VIEW));
    }
    std::shared_ptr<SacredView> open() {
        // The city shows a view again only from another one.
        if (view()) _city->onChangeView(Json{{"folder", "risk"}, {"view", "RiskView"}});
        _city->onChangeView(Json{{"folder", "sacred"}, {"view", "SacredView"}});
        auto v = view();
        EXPECT_TRUE(v);
        if (!v) return v;
        EXPECT_TRUE(world.pumpUntil([&] { return !v->flow().statusOut(); }, 5));
        // The city takes taps once its guard after the change is over.
        harness().advance(0.8);
        return v;
    }
    // Runs the clock to the next poll and its answer.
    void nextPoll() {
        const size_t before = received("wonderqueryInfo");
        auto v = view();
        harness().advance(SacredView::kPollSeconds);
        EXPECT_TRUE(world.pumpUntil([&] { return received("wonderqueryInfo") > before && !v->flow().statusOut(); }, 5));
        harness().advance(0.1);
    }
    bool shown(const char* name) const {
        auto node = view()->part(name);
        if (!node) return false;
        for (platform::Node* n = node.get(); n && n != view().get(); n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    std::string label(const char* name) const { return textOf(view()->part(name)); }
    std::string paramsOf(const std::string& act) const {
        auto last = const_cast<SacredViewTest*>(this)->world.server().lastRequest(act);
        return last ? last->paramsText : "";
    }
    template <class T>
    static std::shared_ptr<T> tip() {
        return tipOf<T>();
    }

    // The opponent matches standing on the tips layer.
    static size_t matchDialogs() {
        size_t n = 0;
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                n += std::dynamic_pointer_cast<SacredMatchChallenger>(child) != nullptr;
        return n;
    }
    void holdStart(bool on) {
        std::lock_guard<std::mutex> lock(_mutex);
        _holdStart = on;
    }

    int64_t self = 0;
    std::shared_ptr<CityScene> _city;

private:
    std::mutex _mutex;
    Json _status;
    bool _hold = false;
    bool _holdStart = false;
    std::string _statusCode;
};

TEST_F(SacredViewTest, EachStateShowsTheControlsOfItsRow) {
    struct Case {
        const char* name;
        Json status;
        // player panel, shop, footer, bonus + room panel, ready, cancel, captain's
        // controls, open mark
        bool player, room, ready, cancel, captain, mark;
        SacredView::State state;
    };
    const std::vector<Case> cases = {
        {"no room", noRoom(), true, false, false, false, false, false, SacredView::State::NoRoom},
        {"standby", memberOf(3, 1), false, true, true, false, false, true, SacredView::State::Standby},
        {"ready", memberOf(3, 2), false, true, false, true, false, true, SacredView::State::Ready},
        {"captain, open", captainOf(3, 3), false, true, false, false, true, true, SacredView::State::Captain},
        {"captain, closed", captainOf(3, 3, 0), false, true, false, false, true, false, SacredView::State::Captain},
    };
    for (const Case& c : cases) {
        setStatus(c.status);
        auto v = open();
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->state(), c.state) << c.name;
        EXPECT_EQ(shown("panelPlayer"), c.player) << c.name;
        EXPECT_EQ(shown("btnShop"), c.player) << c.name;
        EXPECT_EQ(_city->foot() != nullptr, c.player) << c.name << ": the city footer";
        for (const char* name : {"lblCapBonus", "lblBonus", "btnTeamBuff", "panelRoom"})
            EXPECT_EQ(shown(name), c.room) << c.name << ": " << name;
        EXPECT_EQ(shown("btnReady"), c.ready) << c.name;
        EXPECT_EQ(shown("btnCancelReady"), c.cancel) << c.name;
        for (const char* name : {"btnFight", "btnOneKeyInvite", "btnOpen", "lblOpen"})
            EXPECT_EQ(shown(name), c.captain) << c.name << ": " << name;
        if (c.captain) EXPECT_EQ(shown("imgCheck"), c.mark) << c.name << ": the open mark";
        EXPECT_FALSE(shown("lblCountDown")) << c.name;
    }
    // The header: score, honour with the place, the room's bonus total.
    EXPECT_EQ(label("lblScore"), "40");
    EXPECT_EQ(label("lblHonor"), "20(" + texts::get(125096) + ")");
    EXPECT_EQ(label("lblBonus"), "15%");
}

TEST_F(SacredViewTest, SeatsShowTheirMembersAsPlainTextAndEmptySeatsTheAddImage) {
    Json status = captainOf(3, 3);
    status["roomInfo"]["data"][1]["name"] = "<b>Zed</b>";
    setStatus(status);
    auto v = open();
    ASSERT_TRUE(v);
    auto seat = v->slot(2);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->verticalName(), "<b>Zed</b>") << "one label a character, the markup as it stands";
    EXPECT_EQ(seat->part("nodeName")->getChildrenCount(), 10u);
    EXPECT_EQ(textOf(seat->part("lblServer")).front(), '[');
    EXPECT_EQ(textOf(seat->part("lblPower")), texts::get(125045) + "24000");
    EXPECT_TRUE(seat->part("imgMark")->isVisible()) << "ready";
    EXPECT_FALSE(seat->part("imgAdd")->isVisible());
    EXPECT_TRUE(v->slot(1)->part("imgMark")->isVisible()) << "the captain's mark";
    EXPECT_GT(v->slot(1)->part("imgMark")->getPositionY(), seat->part("imgMark")->getPositionY());
    EXPECT_FALSE(v->slot(5)->occupied());
    EXPECT_TRUE(v->slot(5)->part("imgAdd")->isVisible());
    EXPECT_FALSE(v->slot(5)->part("nodeHead")->isVisible());

    // A redraw replaces the name rather than adding to it.
    nextPoll();
    EXPECT_EQ(seat->verticalName(), "<b>Zed</b>");
}

TEST_F(SacredViewTest, ThePollRunsEveryThreeSecondsWithoutTheMaskOneAtATimeAndStopsWithTheLobby) {
    setStatus(memberOf(3, 1));
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(received("wonderqueryInfo"), 1u) << "the first status";
    // Each poll goes 3 s after the one before (the lobby's own send, on the
    // virtual clock). A send is seen where the world takes it: the pump holds
    // the clock until then, while a status the world answers at once can come
    // back within the frame that sent it, too soon for a look at the client.
    auto untilSent = [&] {
        const size_t before = received("wonderqueryInfo");
        EXPECT_TRUE(world.pumpUntil([&] { return received("wonderqueryInfo") > before; }, 5));
        return harness().clock().now();
    };
    const double first = untilSent();
    ASSERT_TRUE(world.pumpUntil([&] { return !v->flow().statusOut(); }, 2));
    hold(true);
    const double second = untilSent();
    EXPECT_NEAR(second - first, SacredView::kPollSeconds, 1.5 / 60);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderqueryInfo") >= 3; }, 2));
    EXPECT_EQ(g_http->getMaskCount(), 0) << "the poll goes without the request mask";
    // Held past the next tick: the client sends no second status (counted on
    // the client: the one held request is all it has out).
    harness().advance(3.5);
    world.pumpFor(0.5);
    EXPECT_TRUE(v->flow().statusOut());
    EXPECT_EQ(platform::HttpClient::getInstance().getActiveCount(), 1u)
        << "a status held past the next tick: no second request";
    hold(false);
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return !v->flow().statusOut(); }, 5));
    nextPoll();
    EXPECT_TRUE(world.pumpUntil([&] { return received("wonderqueryInfo") >= 4; }, 2))
        << "the poll goes on once the held status came";

    // A refused status changes nothing and the poll runs on.
    refuseStatus("common_game_praram");
    nextPoll();
    EXPECT_EQ(v->state(), SacredView::State::Standby);
    refuseStatus("");
    const size_t asked = received("wonderqueryInfo");
    _city->onChangeView(Json{{"folder", "risk"}, {"view", "RiskView"}});
    harness().advance(10);
    world.pumpFor(0.5);
    EXPECT_EQ(received("wonderqueryInfo"), asked) << "no poll once the lobby has gone";
}

TEST_F(SacredViewTest, AMemberFollowsScriptOneIntoTheMatchOnceAndScriptTwoIntoTheReplay) {
    setStatus(memberOf(4, 4, 1), 8);
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_EQ(matchDialogs(), 1u);
    EXPECT_FALSE(tip<SacredMatchChallenger>()->captain()) << "a member's match";
    EXPECT_FALSE(shown("lblCountDown")) << "the matching dialog takes the countdown's place";
    nextPoll();
    EXPECT_EQ(matchDialogs(), 1u) << "two polls of script 1 open it once";
    setStatus(memberOf(4, 4, 0));
    nextPoll();
    setStatus(memberOf(4, 4, 1));
    nextPoll();
    EXPECT_EQ(matchDialogs(), 2u) << "script 0 in between: the next match opens it again";
    EXPECT_EQ(received("wonderstartBattle"), 0u) << "only the captain's match starts the battle";

    const Json battle = SacredWorld::script("three_duels");
    world.server().onAct("Wonder.wonderbattle", [battle](const Json&, const devserver::Request&) {
        return Reply::success({{"battlescript", battle}});
    });
    setStatus(memberOf(4, 4, 2));
    nextPoll();
    ASSERT_TRUE(world.pumpUntil([&] { return _city->curContent() == "SacredBattleView"; }, 5))
        << "the battle's answer opens the replay";
    EXPECT_EQ(received("wonderbattle"), 1u);
    auto replay =
        std::dynamic_pointer_cast<SacredBattleView>(_city->getContentLayer()->getChildByName("SacredBattleView"));
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->curRound(), 1) << "the replay plays the script it was handed";
    const size_t asked = received("wonderqueryInfo");
    harness().advance(7);
    world.pumpFor(0.3);
    EXPECT_EQ(received("wonderqueryInfo"), asked) << "the battle stopped the poll";
}

TEST_F(SacredViewTest, ARefusedBattleBringsThePollBack) {
    world.server().onAct("Wonder.wonderbattle",
                         [](const Json&, const devserver::Request&) { return Reply::error("wonder_no_battle"); });
    setStatus(memberOf(4, 4, 2));
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderbattle") == 1; }, 5));
    world.pumpFor(0.3);
    EXPECT_TRUE(v->polling());
    setStatus(memberOf(4, 4, 0));
    nextPoll();
    EXPECT_EQ(received("wonderqueryInfo"), 2u);
    EXPECT_NE(_city->curContent(), "SacredBattleView") << "no replay without a script";
}

TEST_F(SacredViewTest, TheCaptainsFightChecksTheRoomThenAsksAgainBeforeTheMatch) {
    holdStart(true);
    setStatus(captainOf(3, 3));
    auto v = open();
    ASSERT_TRUE(v);
    v->onFight();
    EXPECT_TRUE(showsText(texts::get(125126))) << "four members";
    setStatus(captainOf(4, 3));
    nextPoll();
    v->onFight();
    EXPECT_TRUE(showsText(texts::get(125127))) << "five, one not ready";
    EXPECT_EQ(matchDialogs(), 0u);

    // Five ready: the poll stops and the re-query goes; still ready opens the
    // captain's match, which asks the world to start.
    setStatus(captainOf(4, 4));
    nextPoll();
    const size_t asked = received("wonderqueryInfo");
    v->onFight();
    EXPECT_FALSE(v->polling());
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderstartBattle") == 1; }, 5));
    EXPECT_EQ(received("wonderqueryInfo"), asked + 1);
    ASSERT_EQ(matchDialogs(), 1u);
    EXPECT_TRUE(tip<SacredMatchChallenger>()->captain());
    harness().advance(6);
    world.pumpFor(0.2);
    EXPECT_EQ(received("wonderqueryInfo"), asked + 1) << "no poll while the captain's match runs";
    // The start is refused: the poll comes back (the dialog waits for its
    // give-up).
    holdStart(false);
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return v->polling(); }, 5));
    EXPECT_EQ(matchDialogs(), 1u);
    nextPoll();
    EXPECT_EQ(received("wonderqueryInfo"), asked + 2);
    TipManager::clearLayer(*g_tipManager->getTipsLayer());

    // A member cancelled meanwhile: text 125128, handled as a poll, the poll back
    // on.
    setStatus(captainOf(4, 3));
    const size_t before = received("wonderqueryInfo");
    v->onFight();
    ASSERT_TRUE(
        world.pumpUntil([&] { return received("wonderqueryInfo") == before + 1 && !v->flow().statusOut(); }, 5));
    world.pumpFor(0.2);
    EXPECT_TRUE(showsText(texts::get(125128)));
    EXPECT_EQ(matchDialogs(), 0u);
    EXPECT_EQ(received("wonderstartBattle"), 1u);
    EXPECT_TRUE(v->polling());

    // A refused re-query brings the poll back too.
    setStatus(captainOf(4, 4));
    nextPoll();
    refuseStatus("common_game_praram");
    v->onFight();
    ASSERT_TRUE(world.pumpUntil([&] { return !v->flow().statusOut(); }, 5));
    world.pumpFor(0.2);
    EXPECT_TRUE(v->polling());
    EXPECT_EQ(matchDialogs(), 0u);
}

TEST_F(SacredViewTest, FiveMarksStartTheCountdownWhichTheNextPollCancels) {
    setStatus(captainOf(4, 4), 5);
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(shown("lblCountDown"));
    EXPECT_EQ(label("lblCountDown"), texts::get(125119, 5));
    harness().advance(1);
    EXPECT_EQ(label("lblCountDown"), texts::get(125119, 4));
    setStatus(captainOf(4, 3), 5);
    nextPoll();
    EXPECT_FALSE(shown("lblCountDown")) << "a member cancelled";
    EXPECT_FALSE(v->flow().counting());
}

TEST_F(SacredViewTest, TheCaptainDragsSeats) {
    setStatus(captainOf(3, 3));
    auto v = open();
    ASSERT_TRUE(v);
    world.server().clearRequests();
    // A drag of 20 px: nothing sent, the seat back home.
    const platform::Vec2 two = v->slotHome(2) + platform::Vec2(0, 35);
    ASSERT_TRUE(harness().drag(two, two + platform::Vec2(20, 0)));
    world.pumpFor(0.3);
    EXPECT_EQ(received("wondermodifyRoom"), 0u);
    EXPECT_FLOAT_EQ(v->slot(2)->getPositionX(), 0);
    EXPECT_FALSE(v->isDragging());
    // Onto its own box: nothing either.
    ASSERT_TRUE(harness().drag(two, two + platform::Vec2(40, 40)));
    world.pumpFor(0.3);
    EXPECT_EQ(received("wondermodifyRoom"), 0u);

    // Seat 2 dropped on empty seat 5: "2,5", seat 2 empty at once.
    const platform::Vec2 five = v->slotHome(5) + platform::Vec2(0, 35);
    ASSERT_TRUE(harness().drag(two, five, 8));
    EXPECT_FALSE(v->slot(2)->occupied());
    EXPECT_TRUE(v->slot(5)->occupied());
    EXPECT_EQ(v->slot(5)->verticalName(), "Mate2");
    EXPECT_FLOAT_EQ(v->slot(2)->getPositionX(), 0);
    ASSERT_TRUE(world.pumpUntil([&] { return received("wondermodifyRoom") == 1; }, 5));
    EXPECT_NE(paramsOf("wondermodifyRoom").find("\"exchange\":\"2,5\""), std::string::npos)
        << paramsOf("wondermodifyRoom");

    // A member drags nothing.
    setStatus(memberOf(3, 1));
    nextPoll();
    world.server().clearRequests();
    ASSERT_TRUE(harness().drag(v->slotHome(2) + platform::Vec2(0, 35), five, 8));
    world.pumpFor(0.3);
    EXPECT_EQ(received("wondermodifyRoom"), 0u);
}

TEST_F(SacredViewTest, SeatTapsAndTheCaptainsMemberMenu) {
    setStatus(captainOf(3, 3));
    auto v = open();
    ASSERT_TRUE(v);
    v->onSlot(1);
    EXPECT_TRUE(showsText(texts::get(125129))) << "the player's own seat";

    struct Place {
        int seat;
        float x;
    };
    // Seat 2 stands at x 320 (the menu 80 to its right), seat 3 at 530 (580 would
    // pass 560).
    for (const Place& p : {Place{2, 400}, Place{3, 450}}) {
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().advance(0.3);
        ASSERT_TRUE(harness().tap(v->slotHome(p.seat) + platform::Vec2(0, 35)));
        harness().advance(0.1);
        auto menu = tip<SacredTeammateTips>();
        ASSERT_TRUE(menu) << p.seat;
        EXPECT_FLOAT_EQ(menu->centre().x, p.x) << p.seat;
        EXPECT_EQ(menu->onLeft(), p.seat == 3);
    }
    // A touch outside the menu closes it.
    harness().tap(platform::Vec2(100, 100));
    harness().advance(0.3);
    EXPECT_FALSE(tip<SacredTeammateTips>());

    // The removal asks first; its second button sends the kick.
    world.server().onAct("Wonder.wonderkickRoom", [this](const Json&, const devserver::Request&) {
        Json after = captainOf(2, 2);
        return Reply::success(after);
    });
    ASSERT_TRUE(harness().tap(v->slotHome(3) + platform::Vec2(0, 35)));
    harness().advance(0.1);
    auto menu = tip<SacredTeammateTips>();
    ASSERT_TRUE(menu);
    harness().tap(*menu->part("btnKick"));
    harness().advance(0.3);
    EXPECT_FALSE(tip<SacredTeammateTips>());
    auto confirm = tip<TipConfirm>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(received("wonderkickRoom"), 0u);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderkickRoom") == 1; }, 5));
    EXPECT_NE(paramsOf("wonderkickRoom").find("\"kickID\":9003"), std::string::npos) << paramsOf("wonderkickRoom");
    world.pumpFor(0.3);
    EXPECT_FALSE(v->slot(4)->occupied()) << "the seats redrawn from the reply";

    // A member's tap on another member asks for that player's team.
    setStatus(memberOf(3, 1));
    nextPoll();
    v->onSlot(1);
    ASSERT_TRUE(world.pumpUntil([&] { return received("queryRoleDetailInfo") == 1; }, 5));
}

TEST_F(SacredViewTest, TheOpenCheckFloatsWhatTheRoomBecame) {
    for (const int before : {1, 0}) {
        setStatus(captainOf(3, 3, before));
        auto v = open();
        ASSERT_TRUE(v);
        world.server().onAct("Wonder.wondermodifyRoom", [this](const Json& params, const devserver::Request&) {
            const Json& p = params.contains("params") ? params["params"] : params;
            return Reply::success(captainOf(3, 3, p.value("open", -1)));
        });
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().tap(*v->part("btnOpen"));
        ASSERT_TRUE(world.pumpUntil([&] { return shown("imgCheck") != (before == 1); }, 5)) << before;
        EXPECT_NE(paramsOf("wondermodifyRoom").find("\"open\":" + std::to_string(1 - before)), std::string::npos);
        EXPECT_TRUE(showsText(texts::get(before == 1 ? 125124 : 125125))) << before;
    }
}

TEST_F(SacredViewTest, ChallengesAreBoughtThroughTheBuyDialog) {
    AskedTip buy("BuyItemTipNew");
    setStatus({{"wonderDB", db(0, 0, 2, 4)}, {"roomInfo", Json::object()}});
    auto v = open();
    ASSERT_TRUE(v);
    harness().tap(*v->part("btnBuy"));
    ASSERT_EQ(buy.asked, 1);
    const Json& goods = buy.last.arg("goods");
    EXPECT_EQ(buy.last.arg("shopType"), Json(113));
    EXPECT_EQ(goods.value("shopType", 0), 113);
    EXPECT_EQ(goods.value("objNum", -1), 2) << "the challenges left";
    EXPECT_EQ(goods.value("limit", -1), 4) << "the purchases left";
    ASSERT_TRUE(buy.last.reply);
    world.server().onAct("Wonder.wonderbuyChallengeNum", [](const Json&, const devserver::Request&) {
        return Reply::success({{"wonderDB", db(0, 0, 5, 1)}, {"diamondExpend", 0}});
    });
    buy.last.reply(Json{{"item", goods}, {"count", 3}});
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderbuyChallengeNum") == 1; }, 5));
    EXPECT_NE(paramsOf("wonderbuyChallengeNum").find("\"num\":3"), std::string::npos);
    world.pumpFor(0.3);
    EXPECT_EQ(label("lblChallenge"), "5") << "both counts rewritten from the reply";
    EXPECT_EQ(label("lblRoomChallenge"), "5");

    // No purchase left: the floating text, no dialog.
    setStatus({{"wonderDB", db(0, 0, 2, 0)}, {"roomInfo", Json::object()}});
    nextPoll();
    harness().tap(*v->part("btnBuy"));
    EXPECT_EQ(buy.asked, 1);
    EXPECT_TRUE(showsText(texts::get(125122)));
}

TEST_F(SacredViewTest, WithoutChallengesReadyAsksTheNoRewardDialogFirst) {
    setStatus({{"wonderDB", db(9001, 0, 0)}, {"roomInfo", roomOf(3, 1, false, 3)}});
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->state(), SacredView::State::Standby);
    harness().tap(*v->part("btnReady"));
    harness().advance(0.3);
    auto warn = tip<SacredNoRewardTips>();
    ASSERT_TRUE(warn);
    EXPECT_EQ(received("wonderready"), 0u);
    harness().tap(*platform::ui::LayoutReader::find(warn->contentNode(), "btnGoOn"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderready") == 1; }, 5));
    EXPECT_NE(paramsOf("wonderready").find("\"ready\":1"), std::string::npos);
    ASSERT_TRUE(world.settle()) << "the ready answer landed";

    // Its second choice opens the buy dialog instead.
    AskedTip buy("BuyItemTipNew");
    harness().advance(0.3);
    v->onReady();
    harness().advance(0.3);
    ASSERT_TRUE(tip<SacredNoRewardTips>());
    harness().tap(*platform::ui::LayoutReader::find(tip<SacredNoRewardTips>()->contentNode(), "btnBuy"));
    harness().advance(0.3);
    EXPECT_EQ(buy.asked, 1);
    EXPECT_EQ(received("wonderready"), 1u);

    // The warning switched off: straight on.
    g_sacredManager->showRewardNumTips = false;
    v->onReady();
    harness().advance(0.3);
    EXPECT_FALSE(tip<SacredNoRewardTips>());
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderready") == 2; }, 5));
    g_sacredManager->showRewardNumTips = true;
}

// The buy button opens the real count chooser in its challenge mode: the attempts held and
// the purchases left, and a confirmed count goes to the purchase.
TEST_F(SacredViewTest, TheBuyButtonOpensTheCountChooserForChallenges) {
    BuyItemTipNew::install();  // a test before may have put a stand-in in its place
    setStatus({{"wonderDB", db(0, 0, 2, 4)}, {"roomInfo", Json::object()}});
    auto v = open();
    ASSERT_TRUE(v);
    harness().tap(*v->part("btnBuy"));
    harness().advance(0.5);
    auto dialog = tip<BuyItemTipNew>();
    ASSERT_TRUE(dialog) << "the buy button opened no dialog";
    EXPECT_EQ(dialog->mode(), BuyItemTipNew::kSacredMode);
    EXPECT_EQ(dialog->maxBuyCount(), 4);
    EXPECT_EQ(textOf(dialog->part("itemName")), texts::get(BuyItemTipNew::kTextSacredName));
    world.server().onAct("Wonder.wonderbuyChallengeNum", [](const Json&, const devserver::Request&) {
        return Reply::success({{"wonderDB", db(0, 0, 3, 3)}, {"diamondExpend", 0}});
    });
    harness().tap(*dialog->part("btn_confirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("wonderbuyChallengeNum") == 1; }, 5));
    EXPECT_NE(paramsOf("wonderbuyChallengeNum").find("\"num\":1"), std::string::npos);
}

}  // namespace
