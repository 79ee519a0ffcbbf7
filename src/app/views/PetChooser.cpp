/*
 * Builds the list of candidate pets and its confirm button, and routes row taps to the subclass's
 * toggle. Both the row listener and the callback given to each cell end in toggle, so the cell's
 * pressed flag decides which of them handles a touch.
 */
#include "app/views/PetChooser.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/ChooserBar.h"
#include "data/Pet.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/ui/Button.h"

using platform::Json;

namespace {

constexpr float kEntrySeconds = 0.3f;

}  // namespace

std::shared_ptr<SeleSpriteCell> PetChooser::cellAt(int index) const {
    return _listView ? std::dynamic_pointer_cast<SeleSpriteCell>(_listView->cellIn(index)) : nullptr;
}

void PetChooser::onTouchListener(int index, bool onIcon) {
    // A tap the touch guard refuses is dropped before the tutorial moves on, so the step is not
    // used up by a tap that does nothing.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    auto cell = cellAt(index);
    if (!cell) return;
    if (onIcon || cell->getBtnIconPressed()) {
        // The flag is cleared as it is read; left set, it would make the next tap on the row be
        // ignored as well.
        cell->setBtnIconPressed(false);
        return;
    }
    toggle(*cell);
}

void PetChooser::showPets() {
    // The old list goes first, so that a repeated call does not stack two lists.
    if (_listView) _listView->removeFromParent();
    auto rows = SourceListView::cells([this] { return candidates().size(); }, [this](size_t at) {
        // The count and each cell ask for the candidates separately, so their order and number
        // must hold steady while the list fills. The cell's position counts from 1: index 0 is
        // given 1.
        const auto pets = candidates();
        return SeleSpriteCell::create(pets[at], static_cast<int>(at) + 1,
                                      whileAliveForLife([this](SeleSpriteCell& tapped) { toggle(tapped); }),
                                      weak_from_this(), isChosen(pets[at]->getID()));
    });
    _listView = ChooserBar::addList(*this, kFrameZ + 1, kItemWidth, kItemHeight, std::move(rows),
                                    whileAliveForLife([this](int index, bool onIcon) { onTouchListener(index, onIcon); }));
    if (listEffect) {
        listEffect = false;
        _listView->slideIn(kItemWidth, kEntrySeconds);
    }
}

void PetChooser::addConfirm(float x) {
    _confirm = ChooserBar::addConfirm(*this, kFrameZ + 2, kTextConfirm, x, whileAliveForLife([this](platform::ui::Widget*) {
        if (g_guideManager) g_guideManager->nextStep();
        confirm();
    }));
}

void PetChooser::backToFrame(Json record) const {
    if (!g_sceneManager) return;
    // The pet's id replaces any "data" the caller put in the record, and is null when no pet is
    // held. The record came by value, so the caller's own stays unchanged.
    record["data"] = _data ? Json(_data->getID()) : Json();
    g_sceneManager->NewChangeView(
        Json{{"folder", "genius"}, {"view", "FuncsView"}, {"headerStyle", "in"}, {"footerStyle", "in"}}, record);
}
