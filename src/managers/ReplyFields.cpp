#include "managers/ReplyFields.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace reply {

const platform::Json& field(const platform::Json& data, std::string_view name) {
    static const platform::Json kNone;
    const platform::Json* value = platform::JsonField::find(data, name);
    return value ? *value : kNone;
}

void call(const SvrManager::Callback& callback, const platform::Json& result, const std::string& code) {
    if (callback) callback(result, code);
}

}  // namespace reply
