#pragma once
// One kind of equipment fragment on the equipment list's second tab: the piece's icon and
// name, the fragments owned against the number one piece costs (`fragmentNum`), and either
// the compose button (enough fragments) or the obtain button with its "not enough" line.
// The icon opens the detail browser for the fragment; the obtain button where such
// fragments are got.
//
// While on stage the cell follows the fragment count of its kind: at 0 it has the list
// rebuild the tab, which removes this cell inside the event's dispatch; after asking for
// that it touches nothing of its own.
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class EquipFragment;

class EquipFragmentCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/equip/equipFragmentCell.json";
    static constexpr float kWidth = 640, kHeight = 176;
    static constexpr int kTextCount = 102047, kTextNotEnough = 102048, kTextCompose = 102049;

    // What the cell asks of the list that holds it.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void getEuqipByFragment(const std::shared_ptr<EquipFragment>& fragment) = 0;
        virtual void showListByType(int tab) = 0;
    };

    // `position`: the cell's place in its list.
    explicit EquipFragmentCell(int position);
    const char* kind() const override { return "EquipFragmentCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<EquipFragment> fragment);
    const std::shared_ptr<EquipFragment>& getData() const { return _fragment; }

    // The equipment id of the fragment's piece.
    int64_t equipID() const;
    void onCompose();
    void onObtain();
    void onIcon();
    void onFragmentChanged(const platform::Json& event);
    // Whether a point (world space) lies on the cell, and on its icon or visible button.
    bool isTouchInRect(platform::Vec2 point) const;
    bool isTouchInIconRect(platform::Vec2 point) const;

    void onEnter() override;

private:
    void init() override;
    void showCount();

    std::shared_ptr<EquipFragment> _fragment;
};
