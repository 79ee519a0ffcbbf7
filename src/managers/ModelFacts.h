#pragma once
// The player model's and the managers' answers to the configuration store's rules. Each
// answer reads the singleton that holds it at the moment of the question, so a model part
// created, replaced or reset after the store is installed is seen as it stands; a part not
// created yet answers nothing and the store keeps to its own fallback.
#include "config/PlayerFacts.h"

class ModelFacts : public PlayerFacts {
public:
    int64_t level() const override;                      // the player model's role level
    bool hasBoughtVipGift(int64_t itemId) const override;  // the player model's VIP record
    std::optional<int64_t> maxRoleLevel() const override;  // the player model's
    std::optional<int> levelBoxStatus(int64_t mapDataId) const override;  // the campaign model's
    std::optional<int64_t> nowServerTime() const override;  // the server link's clock
    std::optional<std::string> platformName() const override;  // the SDK manager's
    std::optional<std::string> channel() const override;
};
