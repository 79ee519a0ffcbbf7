#pragma once
// The guild shop, view "GuildShopView" of folder "guild" (system 2920), opened from the
// hall's fifth building: goods for the member's guild honour and some for diamonds, one
// goods cell a row under the honour header. Four tabs over one list:
//   1, 2  shop type 7, split by `showTips` (1 and 2; other values show in neither tab):
//         one request fills both, with one table of bought counts
//   3     shop type -1, the rotating stock, with the bar counting down to its renewal;
//         at 0 its goods are dropped and asked for again (at once when the tab is shown,
//         else when it is next chosen). A reply without a positive `refreshTime` is asked
//         again at most every 10 s.
//   4     shop type 8, whose goods the hall marks with the `shop_award` flag
// Each tab keeps its goods and bought counts once loaded; showing a loaded tab puts its
// counts back into the shop manager. A purchase checks one unit price of each currency
// (too little honour: a floating note; too few diamonds: the top-up question) and sends
// "AllianceShopBuy"; a purchase of the stock, granted or refused, asks for tab 3 again.
// Tab 3 has a red point until the current stock period was seen, tab 4 while
// `shop_award` is 1. Left other than by the header's return, the shop records itself
// with its tab as the view to come back to.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

class ArenaShopCell;
class ArenaShopTop;

namespace platform {
class Sprite;
namespace ui {
class ListView;
class Text;
}  // namespace ui
}  // namespace platform

class GuildShopView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildShopView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kStockBarImage = "ui/public/public_077.png";
    static constexpr int64_t kTopType = 4;
    static constexpr int kTabs = 4;
    static constexpr int64_t kShopTypes[kTabs] = {7, 7, -1, 8};
    static constexpr int kTextTabs[kTabs] = {116227, 116228, 116229, 116230};
    static constexpr int kTextRefresh = 116208, kTextBought = 116209, kTextNoHonor = 116101,
                         kTextDiamondTitle = 112018, kTextDiamondAsk = 112019, kTextLater = 112020,
                         kTextTopUp = 112021;
    static constexpr int kTopUpPage = 2;
    static constexpr int64_t kRetrySeconds = 10;
    static constexpr float kListWidth = 640, kListHeight = 475, kCellHeight = 140, kBarHeight = 45;
    static constexpr float kEntrySeconds = 0.3f;

    static std::shared_ptr<GuildShopView> create();
    GuildShopView(const std::vector<std::string>& labels, Options options);
    ~GuildShopView() override;
    const char* kind() const override { return VIEW; }
    void onExit() override;
    // {selViewIndex}: that tab is selected.
    void receive(const platform::Json& data);
    void showListByType(int index) override;

    // Checks the currencies of one unit and sends the purchase.
    void buy(const platform::Json& goods, int64_t count);
    void updateRedPoints();
    // The reply of the query for `tab`: the shop manager holds its goods and counts.
    void onQuery(int tab);

    const std::shared_ptr<ArenaShopTop>& top() const { return _top; }
    const std::vector<std::shared_ptr<ArenaShopCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }
    const std::shared_ptr<platform::Node>& refreshBar() const { return _bar; }
    const std::shared_ptr<platform::ui::Text>& refreshLabel() const { return _barLabel; }
    const std::shared_ptr<platform::Sprite>& redPoint(int tab) const { return _redPoints[size_t(tab - 1)]; }
    // Whether the tab holds goods (loaded and not dropped).
    bool cached(int tab) const { return _caches[size_t(tab - 1)].goods != nullptr; }
    // The seconds shown on tab 3's bar.
    int64_t stockSecondsLeft() const { return _stockLeft; }
    // "%02d:%02d:%02d" of the seconds.
    static std::string clockText(int64_t seconds);

private:
    // A tab's goods (none until loaded, or once dropped) and bought counts.
    struct TabCache {
        std::shared_ptr<const platform::Json> goods;
        std::shared_ptr<const platform::Json> shopDB;
    };
    void init() override;
    void query(int tab);
    void fillList(int tab);
    void onBought(const platform::Json& params, const std::string& code);
    void startCountdown(int64_t seconds);
    void tick();
    void drawBar();
    void dropStock();
    bool tab4Buyable() const;

    std::shared_ptr<ArenaShopTop> _top;
    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::Node> _bar;
    std::shared_ptr<platform::ui::Text> _barLabel;
    std::array<std::shared_ptr<platform::Sprite>, kTabs> _redPoints;
    std::vector<std::shared_ptr<ArenaShopCell>> _cells;
    std::array<TabCache, kTabs> _caches;
    std::array<bool, kTabs> _animated{};
    int64_t _stockLeft = 0;
    int64_t _stockWait = 0;
    platform::Registration _countdown;
};
