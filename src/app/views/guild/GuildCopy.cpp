/*
 * Builds the chapter screen and hands a chosen map on to the stage screen. `init` puts up the
 * backdrop, the layout and the two bars, then `buildList` copies the shown maps into `_shown` and
 * lets the list make its cells from that copy. `onChoose` stores the scroll place in the guild
 * manager before asking for the map, and the next `buildList` reads it back.
 */
#include "app/views/guild/GuildCopy.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildCopyCell.h"
#include "app/views/guild/GuildCopyTop.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {
// Held only for its initialiser, which registers the view with the city's view classes.
const bool registered = CityViewClass::add<GuildCopy>();
}  // namespace

GuildCopy::GuildCopy() : _shown(std::make_unique<std::vector<Json>>()) { setName(VIEW); }
GuildCopy::~GuildCopy() = default;

void GuildCopy::init() {
    if (auto picture = CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched))
        picture->setOpacity(kBackgroundOpacity);
    // When the layout fails to load, the bars and the list are never made and their getters return
    // null.
    if (!loadLayout(kLayoutOverBackdrop, false)) return;
    _top = platform::ui::create<GuildCopyTop>();
    _top->setTopInfo();
    // A reset replaces the whole list, because the cells hold maps taken from the earlier copy.
    _top->setResetListener(whileAliveForLife([this] { buildList(); }));
    if (auto holder = part("topHolder")) holder->addChild(_top);
    _btm = platform::ui::create<GuildCopyBtm>();
    if (auto holder = part("btmHolder")) holder->addChild(_btm);
    buildList();
}

void GuildCopy::buildList() {
    auto panel = part("listPanel");
    if (!panel || !g_guildManager) return;
    // The old list goes before `_shown` is replaced, since its source reads the same vector.
    if (_list) _list->removeFromParent();
    *_shown = g_guildManager->getShowMapDataList();
    _list = SourceListView::create(panel->getContentSize(), GuildCopyCell::kHeight);
    _list->setBounceEnabled(true);
    _list->setClippingEnabled(true);
    panel->addChild(_list);
    // Row k from the top (k from 0) shows the (count - k)-th shown map; only the rows in
    // view are made, each anew as it comes into view.
    _list->setSource(SourceListView::cells([this] { return _shown->size(); }, [this](size_t k) -> platform::NodePtr {
        // With 5 maps, k = 0 gives position 5 and element 4, and k = 4 gives position 1 and
        // element 0. As k stays below the size, the position never reaches 0 and the index cannot
        // wrap.
        const size_t position = _shown->size() - k;  // in the shown list, from 1
        auto cell = platform::ui::create<GuildCopyCell>((*_shown)[position - 1]);
        // Mirroring follows the position counted from map 1, not the row, so a map keeps its side
        // when more maps are added above it.
        cell->setFlag(position % 2 == 0);
        cell->setClickHandler(whileAliveForLife([this](int64_t mapID) { onChoose(mapID); }));
        return cell;
    }));
    _list->reloadData();
    const Json& saved = g_guildManager->getDataBeforeExitMainView();
    // The saved row counts from 1 and the list's rows from 0, hence the subtraction that undoes
    // the addition in `onChoose`.
    if (const auto row = JsonField::wholeAt(saved, "row")) {
        // The first visible row at its offset, as the last choice left the list.
        _list->jumpToRow(static_cast<int>(*row - 1), static_cast<float>(JsonField::numberOr(saved, "offset", 0)));
    } else if (g_guildManager->getMaxMap() < 3) {
        _list->jumpToRow(2, 0);
    }
}

std::vector<std::shared_ptr<GuildCopyCell>> GuildCopy::cells() const {
    std::vector<std::shared_ptr<GuildCopyCell>> built;
    // Empty until `buildList` has made a list.
    if (!_list) return built;
    for (const auto& [index, holder] : _list->shownRows())
        if (auto cell = std::dynamic_pointer_cast<GuildCopyCell>(_list->cellIn(index))) built.push_back(cell);
    return built;
}

void GuildCopy::onChoose(int64_t mapID) {
    if (!g_guildManager || !g_svrManager) return;
    // Saved before the request, while the list is still there to be measured.
    if (_list) {
        const auto [row, offset] = _list->firstVisibleRow();
        g_guildManager->saveDataBeforeExitMainView({{"row", row + 1}, {"offset", offset}});
    }
    g_svrManager->s_httpRequest("GuideCopyGetMapInfo", whileAlive([mapID](const Json&, const std::string&) {
        if (g_sceneManager)
            g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "GuildCopyType"}}, Json{{"index", mapID}});
    }), Json{{"mapID", mapID}});
}
