#pragma once
// An item of the bag (or a currency shown as one): the `item` row of its type id and a
// count.
#include "data/BaseData.h"
#include "platform/core/WholeNumber.h"

class Item : public BaseData {
public:
    explicit Item(int64_t typeId);
    // Adds n to the count (nothing: no change).
    void AddCount(int64_t n = 0) { setCount(platform::WholeNumber::add(getCount(), n)); }
    // Takes a drop record: `dropType` as the type id, `objectCount` as the count.
    void setData(const platform::Json& drop);
    // A server sale entry kept on the record; null before one is given.
    void setMallSvrData(const platform::Json& entry);
    const platform::Json& getMallSvrData() const;

private:
    std::unique_ptr<platform::Json> _mallSvrData;
};
