#pragma once
// One kind of soul stone on the pet list's second tab: the pet's picture and name, the
// stones owned against the number one pet costs, and either the summon button (enough
// stones) or the get button with its "not enough" line. The picture and the get button
// open the pet's detail panel on its soul-stone page.
//
// While on stage the cell follows the stone count of its kind: at 0 it has the list
// rebuild the tab, which removes this cell and its neighbours inside the event's dispatch;
// after asking for that it touches nothing of its own.
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class PetSpirit;

class SpiriteCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/genius/spiriteCell.json";
    static constexpr float kWidth = 640, kHeight = 176;
    static constexpr int kTextFragment = 105012, kTextCount = 101129, kTextSummon = 101256, kTextNotEnough = 101257;

    // What the cell asks of the list that holds it.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void getPetBySpirite(const std::shared_ptr<PetSpirit>& stone) = 0;
        virtual void showListByType(int tab) = 0;
    };

    // `position`: the cell's place in its list.
    explicit SpiriteCell(int position);
    const char* kind() const override { return "SpiriteCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<PetSpirit> stone);
    const std::shared_ptr<PetSpirit>& getData() const { return _stone; }
    void setOwner(std::weak_ptr<platform::Node> owner) { setDelegate(std::move(owner)); }

    void onSummon();
    void onGet();
    void onStoneChanged(const platform::Json& event);

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void showCount();

    std::shared_ptr<PetSpirit> _stone;
};
