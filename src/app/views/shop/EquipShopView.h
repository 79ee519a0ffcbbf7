#pragma once
// The equipment shop, "EquipShopView" of folder "shop" (system 1400), paid in titan: tabs 1
// to 3 show the goods of shop type 3 listed for that tab, tab 4 those of type 4. Opening
// shows tab 1 from what the manager holds and asks for type 3 again; tab 4 asks for its
// goods each time it is chosen. A purchase the titan covers is sent; its reply floats the
// note, rolls the titan and rebuilds the list at the scroll position it had, a good just
// bought up sinking behind the others. It is the tutorial's "views.shop.EquipShopview"
// while on stage.
#include <cstdint>
#include <memory>

#include "app/views/CurrencyShopScreen.h"

class EquipShopView : public CurrencyShopScreen {
public:
    static constexpr const char* FOLDER = "shop";
    static constexpr const char* VIEW = "EquipShopView";
    static constexpr const char* kSystem = "equipShop";
    static constexpr int64_t kHeaderType = 2;
    static constexpr int kTextBought = 126013, kTextShort = 126018;
    static constexpr int kRewardTab = 4;
    static constexpr const char* kGuideView = "views.shop.EquipShopview";

    static std::shared_ptr<EquipShopView> create();
    using CurrencyShopScreen::CurrencyShopScreen;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    void onExit() override;
    void receive(const platform::Json&) {}

    void showListByType(int index) override;
    void buy(const platform::Json& goods, int64_t count) override;

private:
    void init() override;
    platform::Json wayBack() const override;
    void showTab(int index, std::optional<platform::Vec2> offset = {});
};
