#pragma once
// One monster of a battle: its `monster` row (values named by attribute type) and its
// level.
#include "data/BaseData.h"

class monster : public BaseData {
public:
    explicit monster(int64_t id);
    platform::Json& getMyData() { return *_myData; }
    // Takes the level from `data.level`.
    void setData(const platform::Json& data);
};
