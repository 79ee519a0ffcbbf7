#pragma once
// Where the configuration store sends what it changes on the player's side. The store
// knows the object-kind rule of type ids but not the managers that own the player's
// objects: those stand above it and install themselves here (see ModelBinding). Without a
// sink, a line of reward or cost changes nothing and no record is made.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"

class BaseData;

class ItemSink {
public:
    virtual ~ItemSink() = default;

    // The record of any type id; null for kinds outside the routing.
    virtual std::shared_ptr<BaseData> getDataByID(int64_t typeID) = 0;
    // Applies one line of reward or cost; `count` null: a line that creates one object.
    virtual void updateItem(const platform::Json& typeID, const platform::Json& count, const platform::Json& serverID,
                            const std::string& reason) = 0;
    // The store rewrote campaign rows (timed extra rewards): the campaign model takes its
    // map data again.
    virtual void mapDataChanged() = 0;

    // The installed sink; null before the model installs one.
    // The caller holds its copy through the call, so a sink replaced meanwhile stays alive.
    static std::shared_ptr<ItemSink> current();
    static void setCurrent(std::shared_ptr<ItemSink> sink);
};
