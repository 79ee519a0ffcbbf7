/*
 * Lists the offered pets and sends the chosen one back to the transform view. init() builds a list
 * whose callbacks read _list, receive() refills _list from the given ids and reloads, and a cell's
 * button leads to pick() with its index. Since the callbacks hold no copy, every change of _list
 * needs a reload to keep cells and indices in step.
 */
#include "app/views/transform/TransformSelectSource.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/CityViewClass.h"
#include "app/views/transform/TransformPickerCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Kept for the call in its initialiser, which registers the view.
const bool registered = CityViewClass::addReceiving<TransformSelectSource>();

}  // namespace

TransformSelectSource::TransformSelectSource() { setName(VIEW); }

void TransformSelectSource::init() {
    addHeading(kTextCaption);
    // The list starts 6 below the strip's lower edge: 40 + 22 + 6, so 68 below getTop().
    addList(getTop() - kStripY - kStripHeight / 2 - 6,
            SourceListView::cells([this] { return _list.size(); }, [this](size_t at) {
                // The list counts from 0 and the cell's position from 1.
                return TransformPickerCell::create(_list[at], static_cast<int>(at) + 1, weak_from_this(), std::nullopt,
                                                   whileAlive([this, at] { pick(at); }));
            }));
}

void TransformSelectSource::receive(const Json& data) {
    const Json& received = takeReceived(data);
    _list.clear();
    // Ids for which the manager has no pet are skipped, so _list can be shorter than the data but
    // keeps its order.
    if (const Json* ids = JsonField::find(received, "dataSource"); ids && ids->is_array() && g_petManager)
        for (const Json& id : *ids)
            if (auto pet = g_petManager->getPetByID(id)) _list.push_back(pet);
    if (_listView) _listView->reloadData();
}

void TransformSelectSource::pick(size_t index) {
    if (index >= _list.size()) return;
    // A false result from the swallow layer ends the pick before any view change.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kTransformSystem, Json{{"source", _list[index]->getID()}});
}
