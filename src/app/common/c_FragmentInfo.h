#pragma once
// "c_FragmentInfo": an item's icon and the ways to obtain it, as a block other layouts may
// hold. No screen places it yet; made, it fills itself for item 40521.
#include <cstdint>

#include "app/common/c_Base.h"

class c_FragmentInfo : public c_Base {
public:
    static constexpr int64_t kDefaultItem = 40521;
    void init() override;
    // The ways of the item's `obtainId` list; the item becomes origin and obtain id when
    // at least one way is shown.
    void setItem(int64_t typeID);
    size_t wayCount() const { return _ways; }

private:
    size_t _ways = 0;
};
