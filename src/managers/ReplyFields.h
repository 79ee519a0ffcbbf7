#pragma once
// What every reply handler does again and again: read a member of the reply's data as a
// value (null when it is missing), book what the server took, and hand the result back to
// the caller's callback when the caller gave one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "managers/SvrManager.h"
#include "platform/core/Json.h"

namespace reply {

// The member `name` of `data`; null when it is missing or `data` is no object.
const platform::Json& field(const platform::Json& data, std::string_view name);
// Books what the server took: `amount` (a whole number or its text) off the player's
// diamonds or gold, with the text of `reason` as the cause. Nothing for 0 or for an
// amount that is no whole number. It goes through the player model like every other
// cost, so the currency header hears of it at once and an amount never goes below 0.
void spendDiamonds(const platform::Json& amount, int64_t reason);
void spendGold(const platform::Json& amount, int64_t reason);
// The same for what the server paid: `amount` onto the diamonds, gold or stamina.
void earnDiamonds(const platform::Json& amount, int64_t reason);
void earnGold(const platform::Json& amount, int64_t reason);
void earnHp(const platform::Json& amount, int64_t reason);
// `count` of the item `itemID` off the bag (either may be text); nothing without both.
void spendItem(const platform::Json& itemID, const platform::Json& count);
// Books each (type id, count) of a reply's object (as forEachCount reads it) into the
// player's objects through the configuration store, the count times `sign` (1 for what
// the server gave, -1 for what it took), with the text of `reason` as the cause.
void bookItems(const platform::Json& counts, int sign, int64_t reason);
// Each (type id, count) of a reply's object from id text to count, in its order; an entry
// whose id or count is no whole number is passed over with a log line.
void forEachCount(const platform::Json& counts, const std::function<void(int64_t id, int64_t count)>& visit);
// Calls `callback` with the result and the code; nothing without a callback.
void call(const SvrManager::Callback& callback, const platform::Json& result, const std::string& code);

}  // namespace reply
