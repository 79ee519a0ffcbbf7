#pragma once
// The goods cell of the currency shops ("ccs/arena/ArenaShopCell.json"): one good with
// its icon, count and name, one or two prices, the purchases left or the reason it cannot
// be bought, the owned part of a fragment, and the buy button. The buy button checks
// every currency against one unit price, opens the buy dialog and, once it confirms a
// count, checks again and hands (good, count) to the screen's listener.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaShopCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaShopCell.json";
    static constexpr int kTextBuy = 118041, kTextOrigPrice = 118042, kTextSoldOut = 118043, kTextShort = 118044,
                         kTextLeftTab2 = 118046, kTextLeft = 118047, kTextLeftSacred = 118045,
                         kTextStock = 118022;
    static constexpr float kBuyGuardSeconds = 0.5f;
    using Listener = std::function<void(const platform::Json& goods, int64_t count)>;

    // `tabIndex`: the screen's current tab, or none.
    static std::shared_ptr<ArenaShopCell> create(const platform::Json& goods, std::optional<int> tabIndex = {});
    ArenaShopCell();
    ~ArenaShopCell() override;
    const char* kind() const override { return "ArenaShopCell"; }

    void setData(const platform::Json& goods);
    // The buy check, then the fragment count.
    void updateUI();
    void setListener(Listener listener) { _listener = std::move(listener); }
    void onBuy();

    // The currencies and unit prices of a good (a bare number is a list of one).
    static std::vector<std::pair<int64_t, int64_t>> pricesOf(const platform::Json& goods);
    // The first currency the player holds less than one unit price of.
    static std::optional<int64_t> shortCurrency(const platform::Json& goods);

    const platform::Json& goods() const { return *_goods; }

private:
    void init() override;
    void checkBuy();
    void showFragment();
    // True when every currency covers one unit price; else the floating message.
    bool canPay() const;

    std::unique_ptr<platform::Json> _goods;
    std::optional<int> _tab;
    Listener _listener;
};
