/*
 * Keeps named JSON values in one object; setData stores field by field through the virtual
 * setValue, so a derived override sees each field.
 */
#include "managers/BaseManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

using platform::Json;

BaseManager::BaseManager() : _values(std::make_unique<Json>(Json::object())) {}
BaseManager::~BaseManager() = default;

void BaseManager::setData(const Json& table) {
    if (!table.is_object()) {
        platform::Log::warning(std::string("BaseManager: setData needs an object, got ") + table.type_name());
        return;
    }
    for (auto it = table.begin(); it != table.end(); ++it) setValue(it.key(), it.value());
}

const Json& BaseManager::getValue(const std::string& key) const {
    // A missing key gets a reference to this shared null, so looking a key up never inserts it.
    static const Json none;
    auto it = _values->find(key);
    return it == _values->end() ? none : *it;
}

void BaseManager::setValue(const std::string& key, const Json& value) { (*_values)[key] = value; }
