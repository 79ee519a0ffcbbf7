#pragma once
// The base of the pet choosers of the development frame (the food pets of a level-up, the
// copies of an advance): the candidate pets in a list, one SeleSpriteCell a row, that
// slides in the first time it shows; a tap on a row ticks or unticks its pet (`toggle`),
// unless the touch began on the pet's picture, whose own tap it was; the confirm button
// on the bar; and the way back to a tab of the frame with what was chosen.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SeleSpriteCell;
class SourceListView;

namespace platform::ui {
class Button;
}  // namespace platform::ui

class PetChooser : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextConfirm = 101192;

    // The list's content, asked anew for the count and for each cell.
    virtual std::vector<std::shared_ptr<Pet>> candidates() const = 0;
    // A click on the cell at that list index (from 0); `onIcon`: the touch began on the
    // cell's picture, whose own tap has already been handled.
    virtual void onTouchListener(int index, bool onIcon);
    virtual void confirm() = 0;

    // ---- what the chooser holds ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }
    std::shared_ptr<SeleSpriteCell> cellAt(int index) const;
    const std::shared_ptr<platform::ui::Button>& confirmButton() const { return _confirm; }

protected:
    // Whether the pet of that server id shows ticked when its row is made.
    virtual bool isChosen(int64_t id) const = 0;
    virtual void toggle(SeleSpriteCell& cell) = 0;
    // The list anew from the candidates, sliding in the first time.
    void showPets();
    // The confirm button on the bar at `x`; a click moves the tutorial on and confirms.
    void addConfirm(float x);
    // Back to the development frame of the pet with the view data `record`.
    void backToFrame(platform::Json record) const;

    std::shared_ptr<Pet> _data;
    bool listEffect = true;
    std::shared_ptr<SourceListView> _listView;
    std::shared_ptr<platform::ui::Button> _confirm;
};
