#pragma once
// "CallView", the summoning tab of the mall: the junior, medium and senior draws with
// their prices or free state, the countdowns to the next free junior and medium draw, the
// tickets owned and a red point on each kind that can be drawn now. A kind's button
// opens its popup; the popup's buttons call the request handlers here, which check the
// price, the free state and the room in the pet bag, send the draw, and on the reply open
// the result screen and refresh the tab and the popup.
//
// The mall builds a new tab each time its first tab is selected, after the draw record
// has arrived, so the view always starts from a filled record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "app/layer/CallTipDelegate.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class c_drawCoin;

class CallView : public c_Base, public CallTipDelegate {
public:
    static constexpr const char* NAME = "CallView";
    static constexpr const char* LAYOUT = "ccs/callnew.json";
    static constexpr const char* GUIDE_MEDIUM_BUTTON = "views.mall.CallView.btn1";
    static constexpr int MALL_SYS_ID = 700;
    static constexpr float kDragLimit = 30;
    static constexpr int TEXT_FREE = 112005;
    static constexpr int TEXT_NO_TICKET = 112013;
    static constexpr int TEXT_COUNTDOWN = 112028;
    static constexpr int TEXT_RECHARGE_TITLE = 112018;
    static constexpr int TEXT_RECHARGE_MESSAGE = 112019;
    static constexpr int TEXT_RECHARGE_CLOSE = 112020;
    static constexpr int TEXT_RECHARGE_TOP_UP = 112021;
    static constexpr int VIP_TOP_UP_PAGE = 2;
    static constexpr int SENIOR_PRICE_COUNT = 15;
    static constexpr const char* JUNIOR_TICKET_IMAGE = "#item/item_zhaohuan_4_b.png";
    static constexpr const char* MEDIUM_TICKET_IMAGE = "#item/item_zhaohuan_3_b.png";
    static constexpr const char* DIAMOND_IMAGE = "ui/public/public_005.png";

    // A holder with the tab bound to it and built, the two values of the "GetDrawData"
    // reply kept (the tab does not use them).
    static std::shared_ptr<platform::Node> create(const platform::Json& seniorCamp, const platform::Json& refreshCamp);
    // Without the reply's values.
    static std::shared_ptr<platform::Node> create();

    void init() override;

    // ---- the popups' callbacks ----
    void requestJunior(int ten);
    void requestMedium(int ten);
    void requestSenior(int campID) override;
    void resetData() override;
    void setCallTip(const std::shared_ptr<platform::Node>& tip) override;

    // ---- state ----
    void setDrawInfo();
    void updateTimer();
    void updateRedPoint();
    // Opens the popup of a kind (the camp choice for the senior kind).
    void requestCall(int kind);
    // The reply of any draw: one drop record, or the list of a ten-draw.
    void success_call(const platform::Json& result, bool isTen);
    bool checkMyDiamond(int64_t n) const;
    void goToRecharge();

    // The senior price of the next draw, entry seniorCount % 15 + 1 of the control
    // list; nothing when the entry is missing or not a number.
    static std::optional<int64_t> seniorPrice(const std::vector<std::string>& prices, int64_t seniorCount);
    static std::vector<std::string> loadSeniorPrices();

    int64_t getTime1() const { return _time1; }
    int64_t getTime2() const { return _time2; }
    int getTypes() const { return types; }
    std::shared_ptr<platform::Node> getCallTip() const { return _callTip.lock(); }
    const platform::Json& getDropData() const { return *_dropData; }

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

    CallView();
    ~CallView() override;

private:
    void bindButton(const std::string& name, void (CallView::*command)());
    void onLit();
    void onNormal();
    void onSuper();
    void closeCallTip();
    int64_t juniorFreeLeft() const;
    bool mediumFreeShown() const;
    void send(const std::string& key, const platform::Json& params);
    std::string countdown(int64_t seconds) const;

    int types = 1;
    int64_t _juniorFreeCount = 0;
    std::vector<std::string> _seniorDiamondExpendList;
    int64_t _time1 = -1;
    int64_t _time2 = -1;
    std::weak_ptr<platform::Node> _callTip;
    std::unique_ptr<platform::Json> _dropData;
    std::unique_ptr<platform::Json> _campArgs;
    c_drawCoin* drawCoinNode = nullptr;
    std::weak_ptr<platform::Node> _drawCoinHolder;
    platform::Registration _mainHandle;
};
