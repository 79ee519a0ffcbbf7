#pragma once
// "c_AwakeItem": one slot of the awakening tab: the awake item's icon in one of four
// states (worn, missing, composable, owned) with a plus mark and a caption; a tap opens
// the item's information dialog in the style of its state, whose equip button calls the
// owner back with the record.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/common/c_Base.h"

class AwakeItem;
class c_Icon;

class c_AwakeItem : public c_Base {
public:
    // Slot states.
    static constexpr int Default = 1;    // worn in this slot
    static constexpr int None = 2;       // not owned and not composable now
    static constexpr int Compose = 3;    // not owned, the materials for one compose are
    static constexpr int Avaliable = 4;  // owned, ready to be worn
    // Information dialog styles.
    static constexpr int kStyleDefault = 1, kStyleEquip = 2, kStyleOK = 3;
    static constexpr int kNoneText = 105008, kComposeText = 105009, kAvaliableText = 105010;

    using EquipHandler = std::function<void(const std::shared_ptr<AwakeItem>& item)>;

    void init() override;
    void updateView(int64_t id, int state = Default);
    void enableIconClick(EquipHandler callback);
    // The style of the information dialog for a state.
    static int styleOf(int state);

    const std::shared_ptr<AwakeItem>& data() const { return _data; }
    int state() const { return _state; }
    c_Icon* icon() const;

private:
    void onIconClicked();

    std::shared_ptr<AwakeItem> _data;
    int _state = Default;
    EquipHandler _callback;
};
