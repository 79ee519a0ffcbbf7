/*
 * Lists the upgrade rows from the sites that the mine manager stores, while the sites passed in
 * are only kept so that onBack can hand them to the base view. init builds the list inside the
 * layout's holder, receive refills it from scratch on each call, and each row then looks after its
 * own upgrade.
 */
#include "app/views/mineBase/MineBaseUpdate.h"

#include <nlohmann/json.hpp>

#include "app/views/CityViewClass.h"
#include "app/views/mineBase/MineBaseUpdateCell.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/MineBaseManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the view registers itself without a call from elsewhere.
const bool registered = CityViewClass::addReceiving<MineBaseUpdate>();

}  // namespace

MineBaseUpdate::MineBaseUpdate() : _mineDB(std::make_unique<Json>(Json::object())) { setName(VIEW); }
MineBaseUpdate::~MineBaseUpdate() = default;

void MineBaseUpdate::init() {
    CityViewClass::coverScreen(*this, kBackground);
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    if (auto back = part<platform::ui::Button>("btnBack"))
        back->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBack(); }));
    if (auto holder = part("listHolder")) {
        const platform::Size size = holder->getContentSize();
        _list = platform::ui::ListView::create();
        _list->setName("siteList");
        // ADPAT_SUB_HEIGHT is added to the holder's height: a holder 600 high with a value of 80
        // gives a list of 680.
        _list->setContentSize(platform::Size(size.width, size.height + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
        holder->addChild(_list);
    }
}

// Parameters without an object under "mineDB" leave the previously kept sites in place.
void MineBaseUpdate::receive(const Json& params) {
    if (const Json* sites = JsonField::find(params, "mineDB"); sites && sites->is_object()) *_mineDB = *sites;
    _cells.clear();
    // _list stays null when the layout or its "listHolder" is absent; the view then has no rows.
    if (!_list) return;
    _list->removeAllItems();
    const Json stored = g_mineBaseManager ? g_mineBaseManager->getMineDB() : Json();
    for (const Json& site : MineBaseManager::sortedSites(stored)) {
        auto cell = MineBaseUpdateCell::create(site);
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    _list->doLayout();
}

void MineBaseUpdate::onBack() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kBaseSystem, Json{{"mineDB", *_mineDB}});
}
