#pragma once
// The donation of one building item to a guild city, "GuildDonateTip". The count starts at
// 1; -1 and -10 lower it, never below 1; +1 and +10 raise it, then hold it to the items
// held (1 with none) and to the items the next level still needs (saying so when that cut
// it). With the city's experience at the ceiling of its top level the donation is refused
// with a message; otherwise it sends "AllianceBuildCity", and with the reply calls its
// callback, shows the honour gained, tells the territory (GUILD_MSG.UPDATE_GUILD_HONOR) and
// closes. An item that gives no experience is held to the items held only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildDonateTip : public TipBase {
public:
    static constexpr const char* NAME = "GuildDonateTip";
    static constexpr const char* kLayout = "ccs/guild/GuildDonateTip.json";
    static constexpr int kTextTitle = 203583, kTextHeld = 203584, kTextOk = 203585, kTextEnough = 203586,
                         kTextCeiling = 203587, kTextHonour = 203620;
    static constexpr int64_t kTopLevel = 10;

    // `item`: {itemName, itemInstruction, itemID}.
    GuildDonateTip(const platform::Json& city, const platform::Json& item);
    ~GuildDonateTip() override;
    const char* kind() const override { return NAME; }

    void setUseCallFunc(std::function<void(const platform::Json&)> fn) { _callback = std::move(fn); }
    void change(int64_t delta);
    void confirm();

    int64_t count() const { return _count; }
    int64_t heldLimit() const { return _held; }
    // The items the next level still needs; nothing when the item gives no experience.
    std::optional<int64_t> neededCount() const { return _needed; }

private:
    void redraw();

    std::unique_ptr<platform::Json> _city;
    std::unique_ptr<platform::Json> _item;
    std::function<void(const platform::Json&)> _callback;
    int64_t _count = 1;
    int64_t _held = 1;
    std::optional<int64_t> _needed;
    double _exp = 0;
    double _ceiling = 0;
};
