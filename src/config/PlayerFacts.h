#pragma once
// What the configuration store's rules ask of the player's side of the game: the role's
// level and bought VIP gifts, the highest role level, the campaign boxes, the server's
// clock and the build's channel. The player model and the managers stand above the store
// and answer through this interface (see ModelBinding). Each answer that needs a part of
// the model not created yet is nothing, and the store falls back to its own tables or to
// the build's defaults, as it does before the login.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    // The team (role) level; 0 before the role record.
    virtual int64_t level() const = 0;
    // Whether the VIP gift `itemId` has been bought.
    virtual bool hasBoughtVipGift(int64_t itemId) const = 0;
    // The highest role level as the player model holds it.
    virtual std::optional<int64_t> maxRoleLevel() const = 0;
    // 1 collected, 2 collectable, 3 not yet reached.
    virtual std::optional<int> levelBoxStatus(int64_t mapDataId) const = 0;
    // The server's time now, in epoch seconds.
    virtual std::optional<int64_t> nowServerTime() const = 0;
    // The platform name and channel id the channel SDK reports.
    virtual std::optional<std::string> platformName() const = 0;
    virtual std::optional<std::string> channel() const = 0;

    // The installed answers; null before the model installs them.
    static std::shared_ptr<const PlayerFacts> current();
    static void setCurrent(std::shared_ptr<PlayerFacts> facts);
};
