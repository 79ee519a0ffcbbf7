#pragma once
// What every reply handler does again and again: read a member of the reply's data as a
// value (null when it is missing), and hand the result back to the caller's callback when
// the caller gave one.
#include <string>
#include <string_view>

#include "managers/SvrManager.h"
#include "platform/core/Json.h"

namespace reply {

// The member `name` of `data`; null when it is missing or `data` is no object.
const platform::Json& field(const platform::Json& data, std::string_view name);
// Calls `callback` with the result and the code; nothing without a callback.
void call(const SvrManager::Callback& callback, const platform::Json& result, const std::string& code);

}  // namespace reply
