#pragma once
// "l_FragmentInfo": what the object is made from. The fragment's icon, name and type, how
// many the player owns against how many are needed, and the ways to obtain it, each of
// which jumps to the feature that gives it.
#include <cstdint>

#include "app/layer/l_DetailPage.h"

class l_FragmentInfo : public l_DetailPage {
public:
    static constexpr int kTextWays = 200002;
    static constexpr int kTextNoWay = 200208;
    static constexpr int kTextSuffix = 105012;
    static constexpr int kTextOwned = 105011;

    void init() override;
    void setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) override;
    // Where the player came from: the origin first, since setting it clears the trail.
    void setOBLayerName();
    int64_t getObjID() const { return _objID; }

private:
    int64_t _objID = 0;
    l_DetailedInfo* _delegate = nullptr;
};
