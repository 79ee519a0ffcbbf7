#pragma once
// The common base of the records: an owned object (or one shown from configuration) is a
// configuration row (`_base`, a copy taken by table and id) joined to the player's state
// of it (`_myData`). The base itself has no row; its state is {count 0, id 0}.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"

class BaseData {
public:
    BaseData();
    virtual ~BaseData();
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;

    // The configuration row; null when the record has none.
    const platform::Json* getBase() const { return _base.get(); }
    // The player's state of the object.
    platform::Json& getData() { return *_myData; }
    const platform::Json& getData() const { return *_myData; }

    virtual void setCount(int64_t count);
    virtual int64_t getCount() const;

    // Soul stones and fragments are counted parts of another object.
    bool isFragment() const { return _isFragment; }

    // A record over a row already made (an outfit's row joined with the player's state).
    static std::shared_ptr<BaseData> fromRow(platform::Json row);

protected:
    // Takes a copy of row `id` of `table` through the configuration store (nothing when
    // the store or the row is missing).
    void takeBase(const char* table, int64_t id);
    void setBase(platform::Json row);

    std::unique_ptr<platform::Json> _base;
    std::unique_ptr<platform::Json> _myData;
    bool _isFragment = false;
};
