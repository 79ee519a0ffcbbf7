#pragma once
// "c_PetCard": one tall card of the team screen's strip: a team pet, an empty or locked
// team slot, the battle pet, or an ally slot. The strip tells every card what changed
// ("l_TeamLayer_update") and which one is current ("l_TeamLayerIcon_click"); each card
// takes only what names its own slot.
#include <functional>
#include <memory>
#include <optional>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class BaseData;
class Pet;

class c_PetCard : public c_Base {
public:
    static constexpr const char* kUpdateEvent = "l_TeamLayer_update";
    static constexpr const char* kClickEvent = "l_TeamLayerIcon_click";
    static constexpr const char* kSelectEffect = "eft_ui_213";
    static constexpr int kEffectZ = 1000;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr const char* kEmptyQuality = "pet/petRelated/cardBgQuality_6.png";
    // Text ids: "opens at level" under a locked slot; the floating message of a locked
    // ally slot.
    static constexpr int kTextUnlockLevel = 104031;
    static constexpr int kTextAllyLocked = 104022;

    // The user data of "l_TeamLayer_update": the slot, the pet (a record) now there, and
    // the kind of place (Arrange_PetToType); an update without a kind changes no card.
    struct Update {
        int index = 0;
        std::shared_ptr<BaseData> pet;
        std::optional<int> petType;
    };
    // The ally slot's host: opens the pet picker for the slot (the pet now there or null,
    // the kind of place, the slot).
    using ReplaceAlly = std::function<void(std::shared_ptr<Pet>, int, int)>;

    // `pet` a record, or null for an empty slot; `row` a bare pet configuration row.
    void setData(std::shared_ptr<BaseData> pet, int index);
    void setData(std::shared_ptr<BaseData> pet, int index, int type);
    void setRowData(const platform::Json& row, int index, int type);
    void updatePetUI();
    // Hides the update tip and stops drawing it on a team card.
    void hideUpdateTip();
    const std::shared_ptr<BaseData>& getPetData() const { return _petData; }
    void setTouchListener(std::function<void(c_PetCard&)> fn) { _touchCallFunc = std::move(fn); }
    void setBaseNode(ReplaceAlly onBtReplaceAlly) { _baseNode = std::move(onBtReplaceAlly); }
    // The lock panel shakes 6 left and right three times and goes home.
    void onLockPanelShake();
    void onUpdateEvt(const Update& event);
    // {id}: the card of that slot carries the selection effect, every other none.
    void onClickEvt(const platform::Json& event);
    void onTouch();

    int index() const { return _index; }
    int petType() const { return _petType; }
    bool hasSelectEffect() const { return static_cast<bool>(_selectEft.lock()); }
    // The selection effect of a card or slot: shown once, centred on `root`, while it is
    // the selected one; removed when another is chosen. Shared with the team slot icons.
    static void markSelected(platform::Node* root, std::weak_ptr<platform::Node>& effect, bool selected,
                             const char* effectName, int z);

private:
    void start(int index, int type);
    void drawEmpty();
    void drawFilled();
    void drawTip(const Pet& pet);
    void drawRow(const platform::Json& row, int64_t grade);
    void drawName(const platform::Json& row, float y);
    bool isBattlePetShown() const;
    int64_t openLevel() const;

    std::shared_ptr<BaseData> _petData;
    std::shared_ptr<const platform::Json> _petRow;  // a bare row in place of a record
    int _index = 0;
    int _petType = 1;
    bool _hideTips = false;
    bool _started = false;
    platform::Vec2 _Panel_Lock_Pos;
    std::optional<platform::Vec2> _namePos;
    std::function<void(c_PetCard&)> _touchCallFunc;
    ReplaceAlly _baseNode;
    std::weak_ptr<platform::Node> _selectEft;
};
