#pragma once
// One entry of the mall's goods list: the goods row (texts already resolved), the price
// row of its index, the current price and the times bought so far.
#include "data/BaseData.h"

class ShopItem : public BaseData {
public:
    ShopItem();
    ~ShopItem() override;

    void setJDData(platform::Json row);
    const platform::Json& getJDData() const { return *_jdData; }
    void setPriceData(platform::Json row);
    const platform::Json& getPriceData() const { return *_priceData; }
    void setPriceValue(int64_t price) { _price = price; }
    int64_t getPriceValue() const { return _price; }
    void setTimesValue(int64_t times) { _times = times; }
    int64_t getTimesValue() const { return _times; }

private:
    std::unique_ptr<platform::Json> _jdData, _priceData;
    int64_t _price = 0;
    int64_t _times = 0;
};
