#pragma once
// An awake item: the `wakeItem` row and a count.
#include "data/BaseData.h"

class AwakeItem : public BaseData {
public:
    explicit AwakeItem(int64_t id);
    int64_t getID() const { return _id; }
    // Whether the item can be composed from others (its `composeNeedId` list is not empty).
    bool isComposeAvaliable() const;

private:
    int64_t _id;
};
