#pragma once
// The arena shop, "ArenaShopView" of folder "arena" (system 1210): two tabs of goods paid
// in honour, tab n showing shop type n. A tab's goods stay in the shop manager for the
// whole run: a tab asked for once opens later without a request. A purchase is sent as
// the cell hands it over; its reply floats the note, rolls the honour, sets every cell
// again in place, updates the red point of tab 2 and tells the fight screens' red points.
// It is the tutorial's "views.arena.ArenaShopView" while on stage.
#include <cstdint>
#include <memory>

#include "app/views/CurrencyShopScreen.h"

class ArenaShopView : public CurrencyShopScreen {
public:
    static constexpr const char* FOLDER = "arena";
    static constexpr const char* VIEW = "ArenaShopView";
    static constexpr const char* kSystem = "arenaShop";
    static constexpr int64_t kHeaderType = 1;
    static constexpr int kTextBought = 118051;
    static constexpr const char* kGuideView = "views.arena.ArenaShopView";
    static constexpr const char* kGuideTab2 = "views.arena.ArenaShopView.tab2";
    static constexpr const char* kGuideList = "views.arena.ArenaShopView.listView";
    static constexpr const char* kGuideBuy = "views.arena.ArenaShopCell.btnBuy.";

    static std::shared_ptr<ArenaShopView> create();
    using CurrencyShopScreen::CurrencyShopScreen;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    void onExit() override;
    // {selViewIndex}: the tab to show.
    void receive(const platform::Json& data);

    void showListByType(int index) override;
    void buy(const platform::Json& goods, int64_t count) override;

private:
    void init() override;
    platform::Json wayBack() const override;
};
