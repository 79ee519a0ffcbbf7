#pragma once
// The tabbed pet-family shop, view "NewShopView" of folder "shop" (systems 1450 and 5600,
// the city's shop building): the pet shop, the battle-pet shop and the awake shop, in
// that order, each tab left out while the player is below its level, the battle-pet tab
// also while the battle-pet system is switched off. Opened with {shopType} it selects
// that shop's tab, else the first. The title, the free-refresh total and the VIP
// allowance stay the pet shop's on every tab; the currency bar's button leads where the
// tab's currency is earned, and the mark button shows on the awake tab alone. It records
// itself as the pet shop for the way back.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/shop/PetShopView.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

class NewShopView : public PetShopView {
public:
    static constexpr const char* VIEW = "NewShopView";
    static constexpr const char* kTabNormal = "ui/public/public_038_over.png";
    static constexpr const char* kTabSelected = "ui/public/public_037_up.png";
    static constexpr float kTabStep = 200, kTabLeft = 120;
    static constexpr Kind kTabbed{1, "PetShopView", kTextPetShop, "petShopRefreshCount", true, false};

    NewShopView();
    ~NewShopView() override;
    const char* kind() const override { return VIEW; }

    void receive(const platform::Json& data);
    // Opens the shop of the tab (from 1).
    void selectTab(int index);

    // The shop types of the tabs the player has, in order.
    static std::vector<int64_t> tabTypes();
    const std::vector<int64_t>& tabs() const { return _tabs; }
    const std::vector<std::shared_ptr<platform::ui::Button>>& tabButtons() const { return _tabButtons; }
    int currentTab() const { return _current; }

private:
    void init() override;
    void decorate() override;

    std::vector<int64_t> _tabs;
    std::vector<std::shared_ptr<platform::ui::Button>> _tabButtons;
    int _current = 0;
};
