#pragma once
// "AwakeItemInfoTips": one awake item's information: icon and name, the owned count, the
// description, its three attribute bonuses and the mark check box, with the buttons its
// style calls for: get and compose (default style; get alone, centred, for an item that
// cannot be composed), wear (equip style, highlighted) or OK. Every button closes the
// dialog first.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class AwakeItem;

class AwakeItemInfoTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemInfoTips.json";
    static constexpr int Default = 1, Equip = 2, OK = 3;
    static constexpr const char* kEquipHighlight = "eft_ui_210";

    using EquipHandler = std::function<void(const std::shared_ptr<AwakeItem>& item)>;

    AwakeItemInfoTips(std::shared_ptr<AwakeItem> item, int style, EquipHandler onEquip);
    const char* kind() const override { return "AwakeItemInfoTips"; }
    static void installOpener();

    int style() const { return _style; }

private:
    std::shared_ptr<AwakeItem> _item;
    int _style;
    EquipHandler _onEquip;
};
