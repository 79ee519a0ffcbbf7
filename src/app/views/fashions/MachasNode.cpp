/*
 * Rebuilds the strip from the manager's entries and keeps three things in step: the cells, a copy
 * of the selected entry and the marked index. Rebuilding, tapping and selecting from outside all
 * put the marker down through placeMarker. Marker and selection are separate, since a tap moves
 * the marker at once while the selection changes only if the callback agrees.
 */
#include "app/views/fashions/MachasNode.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/fashions/MachaCell.h"
#include "managers/MechaManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

namespace {

int64_t idOf(const Json& entry) { return JsonField::wholeOr(entry, "ID", 0); }

void openObtainWay(int64_t id) {
    // Entries without an ID read as 0 and open nothing.
    if (!g_sceneManager || !g_tipManager || id <= 0) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(id);
}

}  // namespace

MachasNode::MachasNode() : _selected(std::make_unique<Json>()) { setName("MachasNode"); }
MachasNode::~MachasNode() = default;

void MachasNode::init() {
    if (!hasLayout()) return;
    _list = part<platform::ui::ListView>("list");
    if (_list)
        _list->addEventListener(whileAlive([this](platform::ui::ListView*, platform::ui::ListView::EventType, int index,
                                                  platform::Vec2) {
            if (index >= 0) onCellTapped(static_cast<size_t>(index));
        }));
}

void MachasNode::initListViewWithData(int tab, bool resetSelection) {
    // A null selection, not an empty object, is what lets the loop below look for a worn outfit.
    if (resetSelection) *_selected = Json();
    if (_marker) _marker->removeFromParent();
    _marker.reset();
    // The mark is an index into the old cells, so it must go before they do.
    _marked.reset();
    _cells.clear();
    if (_list) _list->removeAllItems();
    if (!g_mechaManager) return;
    // An ID of 0 means there is nothing to look for, so outfits are matched by ID only when it is
    // not 0.
    const int64_t kept = _selected->is_object() ? idOf(*_selected) : 0;
    bool found = false;
    for (const Json& entry : g_mechaManager->stripEntries(tab == kHallTab)) {
        auto cell = platform::ui::create<MachaCell>();
        cell->setData(entry);
        _cells.push_back(cell);
        if (_list) _list->pushBackCustomItem(cell);
        // With a kept ID of 7 the entry with ID 7 replaces the old copy, picking up its fresh
        // state. The worn branch (state 2) is closed in that case, so if 7 has left the strip the
        // fallback after the loop takes the first cell.
        if (kept != 0 && idOf(entry) == kept) {
            *_selected = entry;
            found = true;
        } else if (!found && kept == 0 && !_selected->is_object() && JsonField::wholeOr(entry, "state", 0) == 2) {
            *_selected = entry;
            found = true;
        }
    }
    if (!found) *_selected = _cells.empty() ? Json() : _cells.front()->getData();
    if (_list) _list->doLayout();
    for (size_t i = 0; i < _cells.size(); ++i)
        if (_selected->is_object() && idOf(_cells[i]->getData()) == idOf(*_selected)) placeMarker(i);
}

// Moves the single marker to a cell and records the index; an index past the end changes nothing.
void MachasNode::placeMarker(size_t index) {
    if (index >= _cells.size()) return;
    if (_marker) _marker->removeFromParent();
    _marker = getAnim("scene", "eft_ui_65");
    // A plain node stands in when the animation can't be had, so the marker and its index are
    // still set.
    if (!_marker) _marker = platform::Node::create();
    const platform::Size size = _cells[index]->getContentSize();
    _marker->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    _cells[index]->addChild(_marker, 10);
    _marked = index;
}

void MachasNode::onCellTapped(size_t index) {
    if (index >= _cells.size()) return;
    placeMarker(index);
    // A copy, so the entry stays valid even if the callback rebuilds the strip and drops the cell.
    const Json entry = _cells[index]->getData();
    // The marker has moved already, so a tap on the selected outfit brings it back after a look at
    // one not owned, without calling the callback again.
    if (_selected->is_object() && idOf(entry) == idOf(*_selected)) return;
    if (JsonField::wholeOr(entry, "state", 0) == 0) {
        openObtainWay(idOf(entry));
        return;
    }
    // Without a callback, or on a false answer, the selection stays while the marker remains on
    // the tapped cell.
    if (_onSelected && _onSelected(entry)) *_selected = entry;
}

void MachasNode::select(const Json& entry) {
    for (size_t i = 0; i < _cells.size(); ++i)
        if (idOf(_cells[i]->getData()) == idOf(entry)) {
            *_selected = _cells[i]->getData();
            placeMarker(i);
        }
}
