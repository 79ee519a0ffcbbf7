#pragma once
// The hub's new-server fund (type 102), layout ccs/activity/OpenServiceFundTop.json over
// a list of steps (OpenServiceFundCell). The fund is bought once, for the Control price
// `new_service_fund_cost` from VIP `new_service_fund_need_vip` on; tab 1 lists the rebate
// steps (table activitydailyfundrebate: diamonds back once the team reaches a level, for
// a bought fund), tab 2 the welfare steps of every player of the server (table
// activitydailyfundall: a reward once `buyerNum` players bought it). Steps not taken come
// first, each group by ID. The progress is the store's (getFundDB).
//
// The purchase is refused here, without asking the world, while the VIP level is below
// the one needed (146001) or the diamonds below the price (the top-up confirmation). A
// price of 0, or none, shows the multiple 0. With the Control row `open_qmfl_btn` tab 2
// is not offered.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class UITableView;
class RichLabel;

namespace platform {
class ClippingNode;
class Sprite;
}  // namespace platform

class OpenServiceFund : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 102;
    static constexpr const char* kLayout = "ccs/activity/OpenServiceFundTop.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_109";
    static constexpr const char* kNoSecondTab = "open_qmfl_btn";
    static constexpr int kTextVipLow = 146001, kTextRulesFirst = 146002, kTextBuyers = 146007, kTextTimes = 146008,
                         kTextPriceTitle = 146009, kTextRefundTitle = 146010, kTextBought = 146011,
                         kTextMyVip = 146012, kTextVipNeeded = 146013, kTextWelfareTitle = 146015,
                         kTextWelfareDesc = 146016, kTextBuy = 146017, kTextTab1 = 146018, kTextTab2 = 146019,
                         kTextDiamondUnit = 146020, kTextAmount = 146021, kTextJustBought = 146023;
    static constexpr int kTextPaidBack = 203860, kTextStillDue = 203861, kTextServerBuyers = 203862,
                         kTextGoBuy = 203863;
    static constexpr int kTextDialogTitle = 112018, kTextDiamondsShort = 112019, kTextLater = 112020,
                         kTextTopUp = 112021;
    static constexpr float kListHeight = 390, kCellHeight = 140, kTabShift = 100;
    static constexpr int kMaxShownBuyers = 9999;

    explicit OpenServiceFund(platform::Json entry);
    ~OpenServiceFund() override;
    const char* kind() const override { return "OpenServiceFund"; }
    void onEnter() override;

    void updateView() override;
    // Tab 1 the rebates, 2 the welfare; nothing when it is shown already.
    void showListByType(int index);
    void updateListView();
    std::vector<platform::Json> initDataSource() const;
    void updateRedPoint();

    int64_t getTotalDiamond() const { return _total; }
    int64_t getBuyFundCost() const { return _price; }
    int64_t getBuyVipLevel() const { return _vip; }
    // The diamonds the taken rebate steps paid (a taken id the table lacks adds nothing).
    int64_t getFundRebatedDiamond() const;
    std::array<int, 4> getFundNumbers() const;
    bool isFundRebateDraw(int64_t id) const;
    bool isFundAwardDraw(int64_t id) const;

    void onRechargeClicked();
    void onBuyFundClicked();
    void onBuyClicked() { showListByType(1); }
    void onBuyFundRsp();
    void onTakeFundRebateRsp();
    void onTakeFundAwardRsp();

    // The four digits of a buyer count, ones first, the count capped at 9999.
    static std::array<int, 4> digitsOf(const platform::Json& count);
    // The refund over the price, rounded down; 0 for a price of 0 or below.
    static int64_t multipleOf(int64_t total, int64_t price);
    // A step table's rows in ID order from 1 up to the first ID it lacks.
    static std::vector<platform::Json> stepRows(const char* table);

    int shownTab() const { return _tab; }
    const std::vector<std::shared_ptr<platform::Node>>& cells() const { return _cells; }
    bool hasRedPoint(int tab) const;

private:
    void init() override;
    void readData();
    void showDrawn(bool justBought);
    void showDigits();
    void setRich(size_t at, const std::string& text);

    int _tab = 1;
    bool _read = false;
    std::array<bool, 2> _shownBefore = {false, false};
    bool _tabMoved = false;
    int64_t _total = 0, _price = 0, _vip = 0;
    float _extra = 0;
    platform::Json _data;
    std::shared_ptr<platform::ClippingNode> _clip;
    std::shared_ptr<UITableView> _table;
    std::vector<std::shared_ptr<platform::Node>> _cells;
    std::array<std::shared_ptr<platform::Sprite>, 2> _redPoints;
    std::array<std::shared_ptr<RichLabel>, 3> _rich;
};
