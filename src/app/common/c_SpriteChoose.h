#pragma once
// "c_SpriteChoose": one choice slot of a pet group row: the pet at a position of the
// group's list as an icon (a tap on the icon opens the pet's information) with its count,
// a selection mark and a touch area drawn at 0.8. A touch on the area that ends inside it,
// less than 10 points above or below where it began, chooses the slot: the owning row
// marks it and the slot sends ACTIVITY_MSG.TAKE_CHARGE_SPRITE {group, petId}; a longer
// vertical move is the list scrolling and chooses nothing.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class c_SpriteChoose : public c_Base {
public:
    static constexpr float kAreaScale = 0.8f, kPressedScale = 0.88f;
    static constexpr float kTapSlack = 10;

    // The row that marks the chosen slot.
    class Row {
    public:
        virtual ~Row() = default;
        virtual void ChooseItem(int index) = 0;
    };

    void init() override;
    // Shows the pet at `index` (from 1) of the group {group, objID: [...], objCount: [...]}.
    void setData(int index, const platform::Json& group);
    // The node of the row told of a choice (it implements Row); held weakly.
    void setParent(const std::shared_ptr<platform::Node>& row) { _parent = row; }
    void isSelect(bool on);
    bool isSelected() const;
    void chooseClick();

    int getIndex() const { return _index; }
    int64_t petId() const;
    int64_t groupNumber() const;

private:
    std::shared_ptr<platform::Node> iconNode() const;
    void onAreaTouch(int type, platform::Vec2 point);

    int _index = 0;
    platform::Json _award;
    std::weak_ptr<platform::Node> _parent;
    platform::Vec2 _began;
    bool _listening = false;
};
