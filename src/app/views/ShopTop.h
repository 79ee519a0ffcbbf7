#pragma once
// The top bar of the pet-family shops ("ccs/shop/ShopTop.json"): the picture of the
// shop's currency with the player's count of it, and the button that opens the screen
// where more of it is earned. Without a target set the button opens the recycling screen
// on its first tab; an empty target floats text 126022.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ShopTop : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/shop/ShopTop.json";
    static constexpr int kTextNoWay = 126022, kTextGet = 203921;

    ShopTop();
    ~ShopTop() override;
    const char* kind() const override { return "ShopTop"; }

    // The currency of the pet-family shop `type`: spirit, stars or battle-pet coins, and
    // spirit for any other type.
    static int64_t currencyOf(int64_t type);
    void setData(const platform::Json& record, int64_t type);
    // {view: {folder, view}, data}; null restores the recycling screen.
    void setObtainWay(const platform::Json& target);
    void onGet() const;

private:
    void init() override;
    std::unique_ptr<platform::Json> _target;
};
