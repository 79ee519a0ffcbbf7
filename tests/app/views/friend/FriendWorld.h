#pragma once
// The friend screens against a copy of the strict sample world whose role (team level 30,
// "Wanderer", 29 MP) has a friend block the test writes: the world's own players Aldo
// (900001), Bea (900002), Cyr (900003) and Dana (900004), and players the world keeps for
// the role (ids below 1000, with their records). The world's clock stands at kNow.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/friend/FriendInfo.h"
#include "managers/FriendManager.h"
#include "managers/RiskManager.h"
#include "platform/ui/LayoutReader.h"

namespace friendtest {

using platform::Json;

constexpr int64_t kNow = 1767600000;
constexpr int64_t kAldo = 900001, kBea = 900002, kCyr = 900003, kDana = 900004;

// A player the world keeps for the role, seen `ago` seconds before kNow.
inline Json keptPlayer(const char* name, int64_t ago, int64_t lvl = 12) {
    return {{"name", name}, {"lvl", lvl}, {"face", 2}, {"power", 5400}, {"heartbeat", kNow - ago}};
}

// A friend block with `friends` listed, nobody blocked, asking or gifting.
inline Json friendBlock(const Json& friends, const Json& hots = Json::object()) {
    return {{"listDB", friends},
            {"blacklistDB", Json::array()},
            {"askDB", Json::array()},
            {"mpDB", {{"mpNum", 0}, {"mpRecv", Json::array()}, {"mpSend", Json::array()}}},
            {"day", kNow / 86400},
            {"mpGiven", friends},
            {"hots", hots}};
}

class FriendWorld : public ViewWorldFixture {
protected:
    explicit FriendWorld(const Json& block, int64_t mp = 29)
        : ViewWorldFixture(
              [block, mp](Json& data) {
                  data["roleDB"]["level"] = 30;
                  data["roleDB"]["mp"] = mp;
                  data["roleDB"]["roleName"] = "Wanderer";
                  data["friendDB"] = block;
              },
              {&g_friendManager, &g_riskManager}) {
        world.server().setServerTime(kNow);
        FriendInfo::install();  // a test before may have put a stand-in in its place
        heartbeat();
    }
    // The award centre's periodic report, with the world's friend counts.
    void heartbeat() {
        Heard beat;
        send("AwardCenter", beat);
        EXPECT_TRUE(world.pumpUntil([&] { return beat.replies == 1; }));
    }
    void settle() {
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
    }
    void press(const std::shared_ptr<platform::Node>& button) {
        ASSERT_TRUE(button && button->isVisible()) << (button ? button->getName() : "no button");
        ASSERT_TRUE(harness().tap(*button)) << button->getName();
        settle();
    }
    // The confirmation's right (2) or left (1) button.
    void confirm(int button = 2) {
        auto tip = tipOf<TipConfirm>();
        ASSERT_TRUE(tip) << "no confirmation";
        press(platform::ui::LayoutReader::find(tip->contentNode(), button == 2 ? "btn2" : "btn1"));
    }
    // What the requests of an act carried, the act and module left out.
    std::vector<Json> sentOf(const std::string& act) {
        std::vector<Json> params;
        for (const auto& request : world.server().requests())
            if (request.act == act) {
                Json p = Json::parse(request.paramsText, nullptr, false);
                if (p.is_object()) {
                    p.erase("act");
                    p.erase("mod");
                }
                params.push_back(p);
            }
        return params;
    }
    std::string floated() const {
        const auto all = floatingTexts();
        return all.empty() ? std::string() : all.back();
    }
};

}  // namespace friendtest
