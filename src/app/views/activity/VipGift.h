#pragma once
// The hub's VIP gifts page (type 100), two tabs over the head (layout
// ccs/activity/VipGiftTop.json):
// - the daily gift: the rows of the player's VIP level and of the next level
//   (VipGiftCell), from table activitydailyvip;
// - the weekly pack (layout ccs/activity/VipGiftWeekly.json): a strip of every level's
//   pack, the selected one's icon and prices, its purchase for diamonds once a week, and
//   the countdown to the coming Monday 00:00 local time, on a 1 s timer that the page
//   holds: it stops at 0, at every redraw, when the page stops being current and when it
//   leaves the stage. At most one runs.
// The purchase is refused here, without asking the world, while the player's VIP level is
// below the pack's (144010) or the diamonds below its price (112019); both offer a top-up.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/BaseListView.h"
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class UITableView;

namespace platform {
class ClippingNode;
}

class VipGift : public platform::ui::Screen<BaseListView>, public ActivityPage {
public:
    static constexpr int kType = 100;
    static constexpr const char* kLayout = "ccs/activity/VipGiftTop.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kWeeklyLayout = "ccs/activity/VipGiftWeekly.json";
    static constexpr const char* kEffect = "eft_ui_109";
    static constexpr const char* kLevelPicture = "ui/battlePet/Pet_icon_010.png";
    static constexpr const char* kSelectionFrame = "ui/public/public_034.png";
    static constexpr int kTextTitle = 144001, kTextDesc = 144002, kTextPackTitle = 144003, kTextPrice = 144004,
                         kTextReset = 144005, kTextBought = 144006, kTextBuy = 144007, kTextPackName = 144008,
                         kTextPackRule = 144009, kTextLevelLow = 144010, kTextAskBuy = 144011, kTextAskNo = 144012,
                         kTextAskYes = 144013, kTextCountdown = 144014;
    static constexpr int kTextDialogTitle = 112018, kTextDiamondsShort = 112019, kTextLater = 112020, kTextTopUp = 112021;
    static constexpr float kListHeight = 408, kCellHeight = 183, kLevelWidth = 90, kLevelHeight = 80;
    static constexpr int64_t kWeekSeconds = 7 * 86400;

    explicit VipGift(platform::Json entry);
    ~VipGift() override;
    const char* kind() const override { return "VipGift"; }

    void updateView() override;
    void onDisappear() override;
    void onExit() override;
    void showListByType(int index) override;

    // The rows of the daily list for VIP level `level`, from the table in key order.
    static std::vector<platform::Json> dailyRows(int64_t level);
    // Every row of the table, in key order.
    static std::vector<platform::Json> tableRows();
    // Seconds from `now` to the coming Monday 00:00 local time.
    static int64_t secondsToMonday(int64_t now);
    // The countdown text of `seconds` (a negative count shows as 0).
    static std::string countdownText(int64_t seconds);

    // ---- the weekly panel, public for the tests ----
    void selectLevel(int index);
    void onBuy();
    int selectedLevel() const { return _selected; }
    int64_t countdown() const { return _seconds; }
    bool countdownRunning() const { return _timer.isRegistered(); }
    const std::shared_ptr<platform::Node>& weekly() const { return _weekly; }
    const std::vector<std::shared_ptr<platform::Node>>& cells() const { return _cells; }

private:
    void init() override;
    void buildDaily();
    void buildWeekly();
    void startCountdown();
    void stopCountdown();
    void tick();
    void drawLevels();
    void sendBuy(int64_t vip);

    bool _read = false;    // the store's record has been read once
    bool _filled = false;  // the daily list has slid in once
    float _extra = 0;
    std::shared_ptr<platform::ClippingNode> _clip;
    std::shared_ptr<UITableView> _table;
    std::vector<std::shared_ptr<platform::Node>> _cells;
    std::shared_ptr<platform::Node> _weekly;
    std::vector<platform::Json> _levels;
    int _selected = 0;  // index into _levels
    int64_t _seconds = 0;
    platform::Registration _timer;
};
