#pragma once
// The league shop, "LeagueShopView" of folder "league" (system 3710): the goods of the
// league shop, paid in medals, one goods cell a row in the server's order under the medal
// header and the bar of the two essences held. It asks for the goods each time it opens;
// the first list slides in, later ones do not. A purchase is sent as the cell hands it
// over; its reply brings the floating note, the medals rolled to the new count, every
// cell set again and the essences redrawn. Left other than by the header's return, the
// shop records itself as the view to come back to.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class ArenaShopCell;
class ArenaShopTop;

namespace platform::ui {
class ListView;
}

class LeagueShopView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "league";
    static constexpr const char* VIEW = "LeagueShopView";
    static constexpr const char* kInfoLayout = "ccs/league/LeagueShopInfo.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr int64_t kShopType = 9;
    static constexpr int kTextTab = 123051, kTextSpirit = 123040, kTextGear = 123041, kTextBought = 123042;
    static constexpr float kListWidth = 640, kListHeight = 475, kCellHeight = 140;
    static constexpr float kEntrySeconds = 0.3f;

    static std::shared_ptr<LeagueShopView> create();
    LeagueShopView(const std::vector<std::string>& labels, Options options);
    ~LeagueShopView() override;
    const char* kind() const override { return VIEW; }
    void onExit() override;
    void receive(const platform::Json&) {}

    // "ShopQuery" {shopType 9}; the reply fills the list.
    void query();
    // Builds a cell per good of the league shop.
    void fillList();
    // "ShopBuyObject" for `count` of `goods`.
    void buy(const platform::Json& goods, int64_t count);
    // The essences held.
    void updateInfo();

    const std::shared_ptr<ArenaShopTop>& top() const { return _top; }
    const std::vector<std::shared_ptr<ArenaShopCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    void init() override;

    std::shared_ptr<ArenaShopTop> _top;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<ArenaShopCell>> _cells;
    bool _shown = false;
};
