#pragma once
// The pirate prestige shop, "CorsairShopView" of folder "corsair" (system 1610): the goods
// of shop type 5 in the server's order, asked for each time the shop enters the stage. A
// purchase the prestige covers is sent; its reply floats the note, rolls the prestige
// and sets every cell again in place.
#include <cstdint>
#include <memory>

#include "app/views/CurrencyShopScreen.h"

class CorsairShopView : public CurrencyShopScreen {
public:
    static constexpr const char* FOLDER = "corsair";
    static constexpr const char* VIEW = "CorsairShopView";
    static constexpr const char* kSystem = "corsairShop";
    static constexpr int64_t kHeaderType = 3, kShopType = 5;
    static constexpr int kTextBought = 122147, kTextShort = 122146;

    static std::shared_ptr<CorsairShopView> create();
    using CurrencyShopScreen::CurrencyShopScreen;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    // The pirate screens' data is not the shop's.
    void receive(const platform::Json&) {}

    // One cell a good of the pirate shop, in the server's order.
    void fillList();
    void buy(const platform::Json& goods, int64_t count) override;

private:
    void init() override;
    platform::Json wayBack() const override;
};
