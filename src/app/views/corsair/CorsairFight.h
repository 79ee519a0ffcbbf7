#pragma once
// The fight panel of one pirate (layout l_Corsair/CorsairFight.json, on the tips layer):
// its name, level, time left, life and the player's wanted orders, a normal attack (its
// cost the layout's figure), a full attack (1 order from 12:00:00 to 14:00:00 of the
// server's day, else 2), the orders' quick-buy and the formation. An attack with the
// orders it costs asks "CorsairQueryFight" and on "success" starts the pirate battle over
// the fifteen enemies of the pirate's stations; a refusal floats its code's text and asks
// for the pirates again. The orders fall only by the battle result's `wpExpend`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class CorsairRobber;

class CorsairFight : public TipBase {
public:
    static constexpr const char* NAME = "CorsairFight";
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairFight.json";
    static constexpr int kTextInfo = 122119, kTextSale = 122120, kTextReward = 122121, kTextTime = 122122,
                         kTextOrders = 122123, kTextNormal = 122124, kTextFull = 122125, kTextCost = 122126,
                         kTextLevel = 200012, kTextHp = 200007, kTextKilled = 122030, kTextFled = 122029,
                         kTextGone = 122028;
    static constexpr int kOrdersShown = 10, kQuickBuyZ = 100;

    CorsairFight();
    ~CorsairFight() override;
    const char* kind() const override { return "CorsairFight"; }

    // Fills the panel; `callback` runs after each fresh pirate list.
    void setData(const platform::Json& pirate, std::function<void()> callback = {});
    // 0 the normal attack, 1 the full attack.
    void onFight(int type);
    void onPirateQueryCallback();
    // The one-second tick: the full attack's cost by the server's clock and the orders.
    void refreshCosts();
    int costOf(int type) const;
    // The formation dialog over the team's pets.
    void onFormation();

    std::string textOf(const std::string& name) const;

private:
    void setTime();

    std::unique_ptr<platform::Json> _pirate;
    std::function<void()> _callback;
    std::shared_ptr<CorsairRobber> _robber;
    int64_t _timeValue = 0;
    bool _runAway = false;
};
