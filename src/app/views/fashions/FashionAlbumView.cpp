/*
 * Builds the album once, in init: the sets are gathered as optionals, each is given to a new
 * AlbumCell in the list, and the bonus panel is added below. Nothing here updates the cells
 * afterwards.
 */
#include "app/views/fashions/FashionAlbumView.h"

#include <nlohmann/json.hpp>

#include "app/views/fashions/AlbumCell.h"
#include "app/views/fashions/AlbumNode.h"
#include "managers/MechaManager.h"
#include "platform/ui/ListView.h"

using platform::Json;

FashionAlbumView::FashionAlbumView() { setName("FashionAlbumView"); }
FashionAlbumView::~FashionAlbumView() = default;

void FashionAlbumView::init() {
    _list = platform::ui::ListView::create();
    _list->setName("albumList");
    _list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    _list->setContentSize(platform::Size(kListWidth, kListHeight));
    _list->setPosition(platform::Vec2(kLeft, kListBottom));
    addChild(_list);
    std::vector<std::optional<Json>> sets;
    if (g_mechaManager)
        for (const Json& row : g_mechaManager->setRows()) sets.emplace_back(row);
    // The empty optional makes setData draw the unknown set. It is added even without a manager,
    // so the list holds at least one cell.
    sets.emplace_back(std::nullopt);
    for (const auto& set : sets) {
        auto cell = platform::ui::create<AlbumCell>();
        cell->setData(set);
        _cells.push_back(cell);
        _list->pushBackCustomItem(cell);
    }
    _list->doLayout();
    _panel = fashions::AlbumNode::create();
    _panel->setName("albumNode");
    _panel->setPosition(platform::Vec2(kLeft, kPanelBottom));
    addChild(_panel, 2);
}
