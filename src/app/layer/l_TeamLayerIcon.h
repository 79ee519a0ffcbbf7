#pragma once
// "l_TeamLayerIcon": one square slot of a team strip: a team pet, an empty or locked team
// slot, or the battle-pet slot. Slots 1 to 10 follow the team-slot rules, slot 11 the
// battle-pet rules, as the team cards do; the strip of another player shows neither locks
// nor the player's own pets.
#include <functional>
#include <memory>
#include <variant>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class BaseData;

class l_TeamLayerIcon : public c_Base {
public:
    static constexpr int kTeamSlots = 10;
    static constexpr int kBattlePetSlot = 11;
    static constexpr const char* kSelectEffect = "eft_ui_65";
    static constexpr int kEffectZ = 1000;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr const char* kSlotBg = "ui/public/public_500_7.png";
    static constexpr const char* kEmptyBattlePetBg = "ui/public/public_500_6.png";
    static constexpr const char* kLockImage = "ui/public/public_555.png";
    static constexpr const char* kBattlePetFrame = "ui/public/public_507.png";
    static constexpr const char* kBattlePetAdd = "ui/public/public_541.png";
    static constexpr int kTextLockedSlot = 104021;
    static constexpr int kTextBattlePetLocked = 104042;

    // What a strip hands an icon: a pet record; `Empty`, an empty slot of another
    // player's strip; or nothing, so that the player's own pet of the slot is looked up.
    struct Empty {};
    using Given = std::variant<std::monostate, Empty, std::shared_ptr<BaseData>>;

    // Returns whether the slot is locked.
    bool setPetInfo(int index, Given pet, bool isOthers);
    // Redraws for {index, pet}; another index is ignored.
    void onUpdateEvt(int index, const Given& pet);
    void onClickEvt(const platform::Json& event);
    void hideMsg();
    const std::shared_ptr<BaseData>& getPetData() const { return _pet; }
    // Makes `btGo` a button calling handler(index).
    void setSelectButton(std::function<void(int)> handler);

    bool isLock() const { return _isLock; }
    bool hasSelectEffect() const { return static_cast<bool>(_selectEft.lock()); }

private:
    void drawTeamSlot(const std::shared_ptr<BaseData>& pet);
    void drawBattlePetSlot(std::shared_ptr<BaseData> pet, bool given);
    void drawType(const std::shared_ptr<BaseData>& pet);
    void showPicture(const std::shared_ptr<BaseData>& pet, const std::string& picture);

    int _index = 0;
    bool _isOthers = false;
    bool _isLock = false;
    bool _listening = false;
    std::shared_ptr<BaseData> _pet;
    std::function<void(int)> _handle;
    std::weak_ptr<platform::Node> _selectEft;
};
