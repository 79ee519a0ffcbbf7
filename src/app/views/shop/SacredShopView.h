#pragma once
// The sacred shop, "SacredShopView" of folder "shop" (system 1440), paid in the sacred
// score: tab 1 shows shop type 11, tab 2 type 12, each asked for every time it is shown.
// A purchase the score covers is sent as "Wondershop"; its reply floats the note, rolls
// the score, lists the same goods again at the old scroll position and updates the red
// point of tab 2.
#include <cstdint>
#include <memory>

#include "app/views/CurrencyShopScreen.h"

class SacredShopView : public CurrencyShopScreen {
public:
    static constexpr const char* FOLDER = "shop";
    static constexpr const char* VIEW = "SacredShopView";
    static constexpr const char* kSystem = "sacredShop";
    static constexpr int64_t kHeaderType = 11;
    static constexpr int kTextBought = 126013, kTextShort = 125011;

    static std::shared_ptr<SacredShopView> create();
    using CurrencyShopScreen::CurrencyShopScreen;
    const char* kind() const override { return VIEW; }
    void receive(const platform::Json&) {}

    void showListByType(int index) override;
    // Lists the current tab's goods as the manager holds them.
    void fillList();
    void buy(const platform::Json& goods, int64_t count) override;

private:
    void init() override;
    platform::Json wayBack() const override;
    static int64_t shopTypeOf(int tab) { return tab == 2 ? 12 : 11; }

    // The goods last listed, listed again unsorted after a purchase.
    std::unique_ptr<platform::Json> _goods = std::make_unique<platform::Json>(platform::Json::array());
};
