#pragma once
// The bottom bar of the pet-family shops ("ccs/shop/ShopBtm.json"): while free refreshes
// are left, their count against the free total and a red point on the refresh button;
// otherwise the diamond price of one refresh, the refresh tokens held and the paid
// refreshes left. The bar sends nothing: its button calls the screen's handler.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ShopBtm : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/shop/ShopBtm.json";
    static constexpr int kTextCost = 126007, kTextFree = 126008, kTextFreeRefresh = 126009, kTextRefresh = 126010,
                         kTextTokens = 126011, kTextLeft = 126012;
    static constexpr int64_t kOtherRefreshPrice = 20;

    ShopBtm();
    ~ShopBtm() override;
    const char* kind() const override { return "ShopBtm"; }

    // The control keys of a pet-family shop type: its free-refresh total and its refresh
    // price in diamonds.
    static const char* freeTotalKey(int64_t type);
    // The diamonds one refresh of `type` costs: its control value, 20 for another type.
    static int64_t refreshPrice(int64_t type);

    void setData(const platform::Json& record, int64_t type);
    void setRefreshHander(std::function<void()> handler) { _onRefresh = std::move(handler); }
    // The free-refresh total shown; the pet shop's until a screen names its own.
    int64_t _configFreeTime = 0;

private:
    void init() override;
    std::function<void()> _onRefresh;
};
