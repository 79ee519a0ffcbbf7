/*
 * Lets the player choose which relics to feed to another. receive takes the relic and the places
 * from the host, builds the candidates and the list, and works out the exp still missing to the
 * cap. A tap passes through toggle, which asks canSelect, updates the cell and then the places;
 * the places, not the cells, are the record of the choice. confirm and closeBtnClick both leave
 * through backToHost, with different sets of places.
 */
#include "app/views/holy/ChosExp.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/views/ChooserBar.h"
#include "app/views/CityViewClass.h"
#include "app/views/holy/SeleHolyCell.h"
#include "app/views/holy/StrongFunc.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = CityViewClass::addReceiving<ChosExp>();

// A relic without a base row gives the fallback, just as a missing column does.
int64_t column(const Holy& holy, const char* name, int64_t fallback) {
    return holy.getBase() ? JsonField::wholeOr(*holy.getBase(), name, fallback) : fallback;
}

}  // namespace

ChosExp::ChosExp() : SlotChooser(kTextTitle, kTextConfirm) { setName(VIEW); }

ChosExp::~ChosExp() = default;

void ChosExp::receive(const Json& params) {
    if (!params.is_object()) return;
    _relic = g_holyManager ? g_holyManager->getHoly(params.value("data", Json())) : nullptr;
    if (!_relic) platform::Log::warning("holy: the food picker was opened without a held relic ({})", params.value("data", Json()).dump());
    // Cleared first, so that a short or missing list leaves zeros, which mean empty places.
    // Entries past the fifth are ignored.
    _places.fill(0);
    const Json& addition = params.value("addition", Json());
    if (addition.is_array())
        for (size_t i = 0; i < addition.size() && i < _places.size(); ++i) _places[i] = JsonField::whole(addition[i]).value_or(0);
    // Copied before the clean-up below, so the return button hands back the ids exactly as they
    // were received.
    _cameWith = _places;
    // A place whose relic has gone is empty.
    for (auto& id : _places)
        if (id != 0 && (!g_holyManager || !g_holyManager->getHoly(id))) id = 0;
    _candidates = _relic && g_holyManager ? g_holyManager->getExpHolyList(_relic->getID()) : std::vector<std::shared_ptr<Holy>>{};
    // Needs the candidates and the cleaned places, because the cells take their relics and ticks
    // from them.
    showList();
    _toCap = 0;
    if (_relic) {
        const int64_t quality = column(*_relic, "quality", 6);
        const int64_t cap = column(*_relic, "UpgradeLimit", 0);
        // The exp missing on the whole way to the cap, which canSelect compares with the chosen
        // sum. The label below instead shows the need at the present enhancement less the exp
        // already held: a need of 500 with 120 held reads 380.
        _toCap = StrongFunc::expToCap(_relic->getEnhance(), _relic->getExp(), cap, quality);
        if (_needed)
            _needed->setString(texts::get(kTextNeeded) +
                               std::to_string(StrongFunc::need(_relic->getEnhance(), quality) - _relic->getExp()));
    }
    updExp();
}

bool ChosExp::isTicked(int64_t serverID) const {
    // Zero marks an empty place, so without this test it would match one and count as ticked.
    if (serverID == 0) return false;
    for (int64_t id : _places)
        if (id == serverID) return true;
    return false;
}

void ChosExp::showList() {
    if (_list) _list->removeFromParent();
    auto rows = SourceListView::cells([this] { return _candidates.size(); }, [this](size_t at) {
        const auto& holy = _candidates[at];
        // The list counts from 0 and the cell's number from 1. The tick is read from the places
        // when the cell is made.
        return SeleHolyCell::create(holy, static_cast<int>(at) + 1,
                                    whileAliveForLife([this](SeleHolyCell& tapped) { toggle(tapped); }), weak_from_this(),
                                    isTicked(holy->getID()));
    });
    // A tap that began on the icon is the icon's, which counts as the cell's.
    _list = ChooserBar::addList(*this, kFrameZ + 1, kItemWidth, kItemHeight, std::move(rows),
                                whileAliveForLife([this](int index, bool onIcon) {
                                    if (!onIcon) onCellTap(index);
                                }));
}

std::shared_ptr<SeleHolyCell> ChosExp::cellAt(int index) const {
    return _list ? std::dynamic_pointer_cast<SeleHolyCell>(_list->cellIn(index)) : nullptr;
}

void ChosExp::onCellTap(int index) {
    auto cell = cellAt(index);
    if (!cell) return;
    // A press on the icon leaves a flag on the cell. It is used up here and the tap dropped, so
    // that one touch does not toggle twice.
    if (cell->getBtnIconPressed()) {
        cell->setBtnIconPressed(false);
        return;
    }
    toggle(*cell);
}

void ChosExp::toggle(SeleHolyCell& cell) {
    cell.setBtnIconPressed(false);
    if (!cell.getData()) return;
    const bool ticked = cell.isSelected();
    // Only a new tick can be refused; an untick goes through even when the places are full or the
    // exp suffices.
    if (!ticked && !canSelect(cell.getData()->getOfferExp())) return;
    // The state the cell reports back goes into the places, so the two stay in step. updExp comes
    // last because it sums the places.
    const bool now = cell.updSelect(!ticked).second;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(&cell);
    changeSelectList(cell.getData()->getID(), now);
    updExp();
}

// The first match alone is changed and the places are not closed up: ticking 4 turns 7, 0, 9, 0, 0
// into 7, 4, 9, 0, 0, and unticking 9 then gives 7, 4, 0, 0, 0. A tick with no empty place changes
// nothing.
void ChosExp::changeSelectList(int64_t serverID, bool ticked) {
    for (auto& id : _places)
        if (ticked ? id == 0 : id == serverID) {
            id = ticked ? serverID : 0;
            return;
        }
}

// Summed afresh from the places; an id whose relic is no longer held adds nothing.
int64_t ChosExp::chosenExp() const {
    int64_t sum = 0;
    for (int64_t id : _places)
        if (auto holy = id != 0 && g_holyManager ? g_holyManager->getHoly(id) : nullptr) sum += holy->getOfferExp();
    return sum;
}

bool ChosExp::canSelect(int64_t) {
    int taken = 0;
    for (int64_t id : _places) taken += id != 0;
    // The first tick is let in before the cap is looked at, so one relic can be chosen even when
    // nothing is missing.
    if (taken == 0) return true;
    if (taken >= kPlaces) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFull), true);
        return false;
    }
    // With 100 missing and 90 chosen another relic is still accepted; with 100 chosen it is
    // refused.
    if (_toCap <= chosenExp()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnough), true);
        return false;
    }
    return true;
}

void ChosExp::updExp() {
    if (_chosen) _chosen->setString(texts::get(kTextChosen) + std::to_string(chosenExp()));
}

void ChosExp::backToHost(const std::array<int64_t, kPlaces>& places) {
    if (!g_sceneManager) return;
    // Zeros are sent along, so each relic keeps its place number in the host.
    Json addition = Json::array();
    for (int64_t id : places) addition.push_back(id);
    g_sceneManager->NewChangeView(
        Json{{"folder", FOLDER}, {"footerStyle", "in"}, {"headerStyle", "in"}, {"view", "FuncsView"}},
        Json{{"selViewIndex", 1}, {"data", _relic ? Json(_relic->getID()) : Json()}, {"addition", addition}});
}

void ChosExp::confirm() {
    bool precious = false;
    for (int64_t id : _places)
        if (auto holy = id != 0 && g_holyManager ? g_holyManager->getHoly(id) : nullptr; holy && StrongFunc::isPrecious(*holy))
            precious = true;
    // The answer comes later, so the method must return after asking. Button 2 goes back with the
    // places; any other answer leaves the picker open with its ticks.
    if (precious && g_tipManager) {
        g_tipManager->showConfirm(whileAlive([this](int button) {
                                      if (button == 2) backToHost(_places);
                                  }),
                                  "", texts::get(kTextPrecious), texts::get(kTextCancel), texts::get(kTextConfirm));
        return;
    }
    backToHost(_places);
}

// Ticks made here are dropped.
void ChosExp::closeBtnClick() { backToHost(_cameWith); }

void ChosExp::onExit() { Screen::onExit(); }

}  // namespace holy
