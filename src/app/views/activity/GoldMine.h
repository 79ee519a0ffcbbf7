#pragma once
// The hub's gold mine page (type 104): three free digs, then as many paid digs as the
// player's VIP level allows (VipManager::getMoneyTreeBuyTimes), the k-th paid one costing
// the `costCount` price of type 801 for k. The world resets the count.
//
// - The refresh shows the digs left (never below 0), the next dig's price once the free
//   ones are used, and the box-ready title while the box counter `digRound` is 6. Once
//   every allowed dig is made (or more, after the allowance fell) the dig button is off
//   and no price shows.
// - A dig the player cannot pay floats 148007 and sends nothing. Otherwise the request
//   mask comes up while "eft_ui_205" plays, and comes down exactly once: when the effect
//   ends (then "digGoldMine" goes), at once when the effect cannot be made (the dig goes
//   all the same), or when the page leaves the stage first (nothing is sent), so no touch
//   stays blocked behind a page that is gone. A successful dig refreshes the page and
//   raises the activity's event.
// - The box dialog's opener `btnMine` stays hidden; the dialog (GoldMineTip) is opened by
//   onMineClicked and its button sends "takeGoldMineBox".
#include <cstdint>
#include <map>
#include <optional>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class GoldMine : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 104;
    static constexpr const char* kLayout = "ccs/activity/GoldMine.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "bg/activity_018.png";
    static constexpr const char* kMineEffect = "eft_ui_104";
    static constexpr const char* kDigEffect = "eft_ui_205";
    static constexpr int64_t kFreeDigs = 3, kBoxRounds = 6, kCostType = 801;
    static constexpr int kTextTitle = 148001, kTextDig = 148002, kTextDesc0 = 148003, kTextDesc1 = 148004,
                         kTextFreeLeft = 148005, kTextPaidLeft = 148006, kTextNoDiamonds = 148007;

    explicit GoldMine(platform::Json entry);
    ~GoldMine() override;
    const char* kind() const override { return "GoldMine"; }
    void onExit() override;

    void updateView() override;

    // The paid digs' prices: count (from 1) to diamonds, from every `costCount` row of type 801.
    static std::map<int64_t, int64_t> getCostList();
    // The price of the dig after `digNum` digs: 0 while free ones are left; a paid dig the
    // table lists no price for costs what the last listed one does.
    static int64_t costOf(int64_t digNum);

    void onDigClicked();
    void onMineClicked();
    void onDrawClicked();

    // The request mask is held by the page's dig.
    bool holdsMask() const { return _masked; }

private:
    void init() override;
    void maskDown();
    void sendDig();
    void onDigGoldMineRsp();

    bool _masked = false;
};
