#pragma once
// The pirate hub, view "CorsairView" of folder "corsair" (system 1600, reached from the
// adventure hub): the player's feat and damage places and today's feats, the own pirate,
// the friends' shared pirates two to a page, and the buttons to the feat rewards, the
// ranks, the pirate shop, the friend recommendation and the pirate boss. The pirates come
// from "CorsairQueryPirate" as the hub opens; back from a pirate battle, a pirate that has
// left the list still shows, killed, from the fight record. Leaving by any way but the
// back button records the hub as the last view, so the screens opened from it return.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class CorsairRobber;

namespace platform::ui {
class PageView;
}  // namespace platform::ui

class CorsairView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "corsair";
    static constexpr const char* VIEW = "CorsairView";
    static constexpr const char* kLayout = "ccs/corsair/CorsairView.json";
    static constexpr const char* kBackground = "bg/bg_machine_01.jpg";
    static constexpr int kTextTitle = 122001, kTextFeatRank = 122103, kTextDamageRank = 122104,
                         kTextFeatToday = 122105, kTextUnranked = 122102, kTextEmpty1 = 122106,
                         kTextEmpty2 = 122107, kTextShareKilled = 122039, kTextShareFled = 122040,
                         kTextShared = 122077, kTextShareAsk = 122078, kTextShareNo = 122110,
                         kTextShareYes = 122111;
    // The captions of the hub's own buttons.
    static constexpr int kTextReward = 199828, kTextRank = 199829, kTextShop = 199830, kTextFriend = 199831,
                         kTextBoss = 199832, kTextLevel = 199833;
    static constexpr int64_t kBossSystem = 1620, kLevelSystem = 600;
    static constexpr float kFriendScale = 0.8f, kOwnScale = 0.58f, kArrowGuard = 0.03f, kHelpScale = 1.5f;
    // The help: three sections, each a title and the texts its body joins.
    struct HelpSection {
        int title;
        int body[3];
    };
    static constexpr HelpSection kHelpTexts[] = {
        {122068, {122069, 122070, 0}}, {122108, {122071, 122072, 122073}}, {122109, {122074, 122075, 122076}}};

    CorsairView();
    ~CorsairView() override;
    const char* kind() const override { return "CorsairView"; }
    platform::Json wayBackRecord() const override;
    // The city's data for the view: the hub takes none.
    void receive(const platform::Json&) {}

    // The pirate query's answer: places, feats, both panels, the fight just back from.
    void onDataRsp();
    // The panels again from the manager's list; a pirate gone from it stays, killed while
    // it still had time, else as it was.
    void updateMonster();
    void updateRank();
    void updateRedPoint();
    void onBack();
    void onLevelMap();
    // The help dialog of the pirates.
    void onHelp();
    void turnPage(int by);
    // The fight panel on that pirate, in the tips layer.
    void openFight(const platform::Json& pirate);

    const std::shared_ptr<CorsairRobber>& ownRobber() const { return _own; }
    const std::vector<std::shared_ptr<CorsairRobber>>& friendRobbers() const { return _friends; }
    const std::shared_ptr<platform::ui::PageView>& pages() const { return _pages; }

private:
    void init() override;
    void drawPanels();
    void offerSharing(const platform::Json& pirate);

    std::shared_ptr<platform::ui::PageView> _pages;
    std::shared_ptr<CorsairRobber> _own;
    std::vector<std::shared_ptr<CorsairRobber>> _friends;
    std::unique_ptr<platform::Json> _self;  // the own pirate shown, null for none
    std::vector<platform::Json> _friendMonster;
    bool _arrowGuard = false;
};
