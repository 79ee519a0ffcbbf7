#pragma once
// "FindResourceTip": where a missing material can be found: the item's name, a button
// that hands the item back, and two that open the campaign's levels.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class BaseData;

class FindResourceTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/materialGetLayer.json";
    FindResourceTip(const std::shared_ptr<BaseData>& item, std::function<void(int64_t typeID)> onClose,
                    std::function<void(const std::shared_ptr<BaseData>& item)> onGet);
    const char* kind() const override { return "FindResourceTip"; }
    void setTitle() {}
};
