// The applicant review against a copy of the sample world whose role (team level 30) leads
// guild 7 "Tide" at level 1 with 24 of its 25 members, and whose guild has applicants
// waiting. The dialog lists them from the world's answer; an approval makes the applicant a
// member in the world and puts out the waiting count, a refusal drops the row, and an
// application that can no longer be accepted leaves with the server's text while any other
// refusal keeps the row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildApplyCheckCell.h"
#include "app/views/guild/GuildApplyCheckView.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Seeds a world with chosen applicants and a member count, brings the guild's data and waiting
// count to the client, then works the real dialog by tapping its buttons or by handing replies
// straight to it. Three records have to agree after each step: the dialog's rows, the guild
// manager's waiting count and the world's own guild. The fixture must have both the guild's data
// and the count before open(), since the dialog shows one and lowers the other. Derived fixtures
// change only the applicants and the number of members.
Json applicant(int64_t applyID, const char* name, int64_t vip, int64_t otherGuild = 0) {
    // Role and level follow from the application's id: applicant 1 is role 601 at level 29.
    Json row = {{"apply_id", applyID}, {"roleID", 600 + applyID}, {"name", name},      {"face", 3},
                {"lvl", 28 + applyID}, {"vip", vip},              {"power", 1234567}};
    // The key is left out altogether for an applicant without a guild, so its presence marks one
    // who has already joined elsewhere.
    if (otherGuild > 0) row["alliance_id"] = otherGuild;
    return row;
}

class GuildApplyCheckWorldTest : public ViewWorldFixture {
protected:
    explicit GuildApplyCheckWorldTest(Json applicants = Json::array({applicant(1, "Wren", 3), applicant(2, "Moss", 0)}),
                                      int64_t members = 24)
        : ViewWorldFixture([applicants, members](Json& data) {
              data["roleDB"]["level"] = 30;
              // applyNum is taken from the list itself, so the count and the applicants agree from
              // the start.
              data["guildDB"] = {
                  {"allianceDB", {{"alliance_id", "7"}, {"alliance_name", "Tide"}, {"level", 1}, {"member_num", members}}},
                  {"memberDB", {{"rank", 2}, {"honor", 0}}},
                  {"applyNum", applicants.size()},
                  {"applicantDB", applicants}};
          }) {
        // The guild's data and the waiting count come in two separate answers, and both must have
        // arrived before a test body runs.
        Heard info;
        send("AllianceInfo", info);
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1; }));
        heartbeat();
        // A plain node stands in for the player card. The opener only records what it was given,
        // with an empty Json when there is no data.
        TipManager::setOpener("FriendInfo", [this](const TipManager::TipArgs& args) {
            cards.push_back(args.data ? *args.data : Json());
            auto node = platform::Node::create();
            node->setName("FriendInfo");
            return node;
        });
        // The registration is kept in a member so that the subscription lasts as long as the
        // fixture whose counter it raises.
        awardCenter = g_gameContext->addEvt(AWARD_CENTER::GET_DATA, [this](Json&) { ++refreshes; });
    }
    // The opener is static and holds a pointer to this fixture, so it would outlive it and reach a
    // destroyed object if it were not cleared.
    ~GuildApplyCheckWorldTest() override { TipManager::setOpener("FriendInfo", nullptr); }

    // The award centre's periodic report, as the world counts the applications now.
    void heartbeat() {
        Heard beat;
        send("AwardCenter", beat);
        EXPECT_TRUE(world.pumpUntil([&] { return beat.replies == 1; }));
    }
    std::shared_ptr<GuildApplyCheckView> open() {
        // The number of requests is noted first, so that the wait is for this opening's own
        // request and not satisfied by an earlier one. Settling then lets the answer come in
        // before the rows are read.
        const size_t before = received("allianceApplyList");
        g_tipManager->showGuildApplyCheckView();
        EXPECT_TRUE(world.pumpUntil([&] { return received("allianceApplyList") > before; }));
        EXPECT_TRUE(world.settle());
        harness().advance(0.4);
        return tipOf<GuildApplyCheckView>();
    }
    // Taps as a player would, and takes the world's answer in before returning, so callers can
    // check the result at once. A failed ASSERT leaves only this helper; the test itself goes on.
    void press(const std::shared_ptr<platform::Node>& button) {
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_TRUE(harness().tap(*button));
        EXPECT_TRUE(world.settle());
        harness().advance(0.3);
    }
    // Finds a row by the applicant's name, the first match winning, so names in one test must
    // differ. Null means that the row has gone, and tests use it for that too.
    static std::shared_ptr<GuildApplyCheckCell> cellOf(const GuildApplyCheckView& view, const std::string& name) {
        for (const auto& cell : view.cells())
            if (cell->row().value("name", "") == name) return cell;
        return nullptr;
    }
    bool emptyShown(const GuildApplyCheckView& view) const {
        auto empty = view.part("lblEmpty");
        return empty && empty->isVisible() && textOf(empty) == texts::get(GuildApplyCheckView::kTextEmpty);
    }
    // What the world answers of the guild now.
    Json worldGuild() {
        // Asks the world afresh instead of reading the client's copy. If the answer has no guild,
        // the empty object makes member_num read as 0 in the callers.
        Heard info;
        send("AllianceInfo", info);
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1; }));
        return info.result.value("allianceDB", Json::object());
    }

    std::vector<Json> cards;
    platform::Registration awardCenter;
    int refreshes = 0;
};

TEST_F(GuildApplyCheckWorldTest, TheDialogListsTheApplicantsInTheServersOrderWithTheMemberCount) {
    // The count is already 2 before the dialog opens, as it came with the heartbeat and not with
    // the list.
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 2);
    auto view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(received("allianceApplyList"), 1u);
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_EQ(view->cells()[0]->row().value("name", ""), "Wren");
    EXPECT_EQ(textOf(view->part("lblCount")), texts::get(GuildApplyCheckView::kTextCount, 24, 25));
    EXPECT_FALSE(view->part("lblEmpty")->isVisible());

    auto wren = cellOf(*view, "Wren"), moss = cellOf(*view, "Moss");
    EXPECT_EQ(textOf(wren->part("lblName")), "Wren");
    EXPECT_EQ(textOf(wren->part("lblLevel")), texts::get(200011) + ": " + "29");
    // 1234567 is 1234 thousands, shown as 1230k.
    EXPECT_EQ(textOf(wren->part("lblPower")), texts::get(GuildApplyCheckCell::kTextPower, "1230k"))
        << "the game's short form of large numbers";
    EXPECT_TRUE(wren->part("imgVip")->isVisible());
    EXPECT_FALSE(moss->part("imgVip")->isVisible()) << "VIP 0 shows no mark";
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Button>(wren->part("btnAccept"))->getTitleText(),
              texts::get(GuildApplyCheckCell::kTextAccept));

    // The head of another player opens the player card with what the row says.
    wren->onHead();
    ASSERT_EQ(cards.size(), 1u);
    // The row's roleID becomes the card's ID, and an interval of 0 is added that the applicant's
    // row does not have. The whole object is compared, so a surplus key would fail as well.
    EXPECT_EQ(cards[0]["player"], (Json{{"ID", 601}, {"face", 3}, {"name", "Wren"}, {"lvl", 29},
                                       {"power", 1234567}, {"interval", 0}}));
}

TEST_F(GuildApplyCheckWorldTest, RefusingBothApplicantsEmptiesTheListAndTheWaitingCount) {
    auto view = open();
    ASSERT_TRUE(view);
    press(cellOf(*view, "Moss")->part("btnRefuse"));
    EXPECT_EQ(received("allianceReject"), 1u);
    ASSERT_EQ(view->cells().size(), 1u);
    EXPECT_EQ(view->cells()[0]->row().value("name", ""), "Wren");
    // The client lowers its count by one with the row, from 2 to 1, without waiting for the next
    // heartbeat.
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 1);
    EXPECT_EQ(refreshes, 0) << "rows are left";
    EXPECT_FALSE(view->part("lblEmpty")->isVisible());

    press(cellOf(*view, "Wren")->part("btnRefuse"));
    EXPECT_TRUE(view->cells().empty());
    EXPECT_TRUE(view->list()->getItems().empty());
    EXPECT_TRUE(emptyShown(*view));
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 0);
    // The award centre is asked once, by the row that empties the list, and not for every refusal.
    EXPECT_EQ(refreshes, 1) << "the last row asks the award centre to refresh";
    EXPECT_EQ(worldGuild().value("member_num", 0), 24) << "a refusal adds no member";
    // The new report sets the count from the world, so a 0 here shows that the refusals took
    // effect there and not just in the client.
    heartbeat();
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 0) << "the world has no application left";
}

TEST_F(GuildApplyCheckWorldTest, RepliesInEitherOrderRemoveTheirOwnRowsAndNothingElse) {
    auto view = open();
    ASSERT_TRUE(view);
    const Json rows = Json::array({applicant(1, "Wren", 3), applicant(2, "Moss", 0), applicant(3, "Fern", 1)});
    // The rows and replies are handed to the dialog directly, which lets the test choose their
    // order. Fern, the last row, is answered before Wren, the first, so a dialog that removed rows
    // by position or by order of asking would leave the wrong one.
    view->onList(rows);
    view->onRejectRsp({{"apply_id", "3"}});  // ids compare as numbers
    view->onRejectRsp({{"apply_id", 1}});
    ASSERT_EQ(view->cells().size(), 1u);
    EXPECT_EQ(view->rows()[0].value("name", ""), "Moss");
    EXPECT_EQ(view->list()->getItems().size(), 1u);

    // Read after the two removals, so the comparison below covers only the unknown id and the
    // error for a full guild.
    const int64_t count = g_guildManager->getAllianceApplyNum();
    view->onRejectRsp({{"apply_id", 9}});
    view->onJoinError({{"apply_id", 2}, {"name", "Moss"}, {"code", "alliance_member_full"}});
    EXPECT_EQ(view->cells().size(), 1u) << "an unknown id and another refusal leave the row";
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), count);
}

TEST_F(GuildApplyCheckWorldTest, AReplyThatComesAfterTheDialogClosedTouchesNothingOfIt) {
    auto view = open();
    ASSERT_TRUE(view);
    auto refuse = cellOf(*view, "Wren")->part("btnRefuse");
    // The answer is held back until the dialog has gone: the tap's frames would otherwise
    // take a quick one in.
    world.server().setDelay(1.5);
    // The button is tapped without press(), because press() settles the world and would take the
    // answer in while the dialog is still open.
    ASSERT_TRUE(harness().tap(*refuse));
    view->hide();
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<GuildApplyCheckView>());
    // The test's own reference has to go too, or it would keep the closed dialog alive when the
    // answer arrives.
    view.reset();
    world.server().setDelay(0);
    EXPECT_TRUE(world.settle());
    harness().advance(0.3);
    EXPECT_EQ(received("allianceReject"), 1u);
    // The request did reach the world, but the count goes down with a row of an open dialog, so
    // the client keeps its 2.
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 2) << "no row of a closed dialog went";
    EXPECT_EQ(refreshes, 0);
}

class GuildApplyCheckOnlyApplicantTest : public GuildApplyCheckWorldTest {
protected:
    // The member count stays at the default 24 of 25, which leaves exactly one place for the
    // applicant.
    GuildApplyCheckOnlyApplicantTest() : GuildApplyCheckWorldTest(Json::array({applicant(1, "Wren", 3)})) {}
};

TEST_F(GuildApplyCheckOnlyApplicantTest, AcceptingTheOnlyApplicantMakesAMemberAndPutsTheCountOut) {
    EXPECT_TRUE(g_guildManager->isAllianceApplyAvaliable()) << "the red point of the applicant button";
    auto view = open();
    ASSERT_TRUE(view);
    press(cellOf(*view, "Wren")->part("btnAccept"));
    EXPECT_EQ(received("allianceJoin"), 1u);
    EXPECT_TRUE(showsText(texts::get(GuildApplyCheckView::kTextJoined, "Wren")));
    EXPECT_TRUE(view->cells().empty());
    EXPECT_TRUE(emptyShown(*view));
    EXPECT_EQ(textOf(view->part("lblCount")), texts::get(GuildApplyCheckView::kTextCount, 25, 25));
    // The client's guild data is raised from 24 to 25 along with the label, and the world is asked
    // separately at the end to confirm it.
    EXPECT_EQ(g_guildManager->getBaseInfo().value("member_num", 0), 25);
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 0);
    EXPECT_FALSE(g_guildManager->isAllianceApplyAvaliable()) << "the red point goes out";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(worldGuild().value("member_num", 0), 25) << "the applicant is a member in the world";
}

TEST_F(GuildApplyCheckOnlyApplicantTest, AStaleCountFloorsAtNothing) {
    auto view = open();
    ASSERT_TRUE(view);
    // The count is now 0 while one row still waits. Accepting that row takes one off, and the
    // result must stay at 0 instead of becoming -1.
    g_guildManager->setAllianceApplyNum(0);  // a report that came before the application
    press(cellOf(*view, "Wren")->part("btnAccept"));
    EXPECT_TRUE(view->cells().empty());
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 0);
}

class GuildApplyCheckRefusedTest : public GuildApplyCheckWorldTest {
protected:
    // The guild is full at 25 of 25 and Wren already belongs to guild 8, so both applicants will
    // be turned down, each for a different reason.
    GuildApplyCheckRefusedTest()
        : GuildApplyCheckWorldTest(Json::array({applicant(1, "Wren", 3, 8), applicant(2, "Moss", 0)}), 25) {}
};

TEST_F(GuildApplyCheckRefusedTest, AnApplicantWhoJoinedElsewhereLeavesWithTheTextAndAFullGuildKeepsTheRow) {
    auto view = open();
    ASSERT_TRUE(view);
    press(cellOf(*view, "Wren")->part("btnAccept"));
    // Both reasons apply to Wren, as the guild is full as well, and the world answers with the
    // other guild first. That is the refusal that removes a row, since such an application can no
    // longer be accepted.
    EXPECT_TRUE(showsText(g_svrManager->getErrorText("alliance_joined_alliance")));
    EXPECT_FALSE(cellOf(*view, "Wren")) << "the applicant is in another guild";
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 1);
    EXPECT_FALSE(showsText(texts::get(GuildApplyCheckView::kTextJoined, "Wren")));

    harness().advance(3);
    press(cellOf(*view, "Moss")->part("btnAccept"));
    EXPECT_TRUE(showsText(g_svrManager->getErrorText("alliance_member_full")));
    // A place may come free later, so this refusal keeps the row and the count. With a row left,
    // the award centre is not asked to refresh either.
    EXPECT_TRUE(cellOf(*view, "Moss")) << "the guild is full: the application stays";
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 1);
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
