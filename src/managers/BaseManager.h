#pragma once
// The base of the feature managers that keep server blocks by name. A reply handler
// stores a whole server block under a key and the feature's views read it back by the
// same key. The values live in a map of their own: storing a key never touches the
// manager's operations, whatever the key is called.
#include <memory>
#include <string>

#include "platform/core/Json.h"

class BaseManager {
public:
    BaseManager();
    virtual ~BaseManager();
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;

    // Does nothing; a derived manager sets itself up here.
    virtual void ctor() {}

    // setValue for every field of a server record (a JSON object); anything else changes
    // nothing and is logged.
    void setData(const platform::Json& table);
    // The manager itself.
    BaseManager& getData() { return *this; }
    // The value stored under `key`; a JSON null when there is none.
    const platform::Json& getValue(const std::string& key) const;
    // Stores `value` under `key`, replacing an earlier value; a derived manager may
    // replace it.
    virtual void setValue(const std::string& key, const platform::Json& value);

private:
    std::unique_ptr<platform::Json> _values;
};
