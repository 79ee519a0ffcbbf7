/*
 * Puts the stage screen together and fills it for one map. init builds the bars and the three
 * group buttons, and receive then hands them the map's configured row, which is also kept for the
 * treasure screen. If the layout fails to load, the bars and buttons stay null, which is why
 * receive tests each of them.
 */
#include "app/views/guild/GuildCopyType.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildCopyBtn.h"
#include "app/views/guild/GuildCopyTop.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
// The initialiser runs at program start, which registers the view without a call from elsewhere.
const bool registered = CityViewClass::addReceiving<GuildCopyType>();
}  // namespace

// The row starts as an empty object, so it can be dereferenced before receive has run.
GuildCopyType::GuildCopyType() : _row(std::make_unique<Json>(Json::object())) { setName(VIEW); }
GuildCopyType::~GuildCopyType() = default;

// Groups count from 1 and the array from 0, so group 3 is slot 2. A number outside 1 to 3 gives
// null, as does a valid one before init has filled the slot.
GuildCopyBtn* GuildCopyType::group(int g) const { return g >= 1 && g <= 3 ? _groups[size_t(g - 1)].get() : nullptr; }

void GuildCopyType::init() {
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    if (!loadLayout(kLayoutOverBackdrop, false)) return;
    _top = platform::ui::create<GuildCopyTop>();
    _top->setFlag(1);
    if (auto holder = part("topHolder")) holder->addChild(_top);
    _btm = platform::ui::create<GuildCopyBtm>();
    _btm->setFlag(1);
    if (auto holder = part("btmHolder")) holder->addChild(_btm);
    for (int g = 1; g <= 3; ++g) {
        auto button = platform::ui::create<GuildCopyBtn>();
        button->setUIData(g);
        if (auto holder = part("group" + std::to_string(g))) holder->addChild(button);
        _groups[size_t(g - 1)] = button;
    }
    GuildPress::attach(part("imgTreasure"), kTreasureGrow, whileAliveForLife([this] { onTreasure(); }));
}

// An unknown map leaves an empty object in the row, so nothing of the map shown before stays
// behind: the buttons get the empty row and the name is blanked. The row must be replaced before
// the loop below passes it on.
void GuildCopyType::receive(const Json& data) {
    _mapID = JsonField::wholeOr(data, "index", 0);
    const auto row = g_guildManager ? g_guildManager->getConfigMapDataById(_mapID) : std::nullopt;
    *_row = row ? *row : Json::object();
    for (const auto& button : _groups)
        if (button) button->setData(*_row);
    if (auto name = part<platform::ui::Text>("lblMapName"))
        name->setString(row ? texts::name(row->value("name", Json())) : "");
    if (_top) _top->setTopInfo(_mapID);
    show("imgTreasureRed", g_guildManager && g_guildManager->getMapRedPoint(_mapID));
}

void GuildCopyType::onTreasure() {
    if (!g_guildManager || !g_svrManager) return;
    // The type is set before the request goes out, so it is in place when the reply opens the
    // screen.
    g_guildManager->setTreasureType(0);
    g_svrManager->s_httpRequest("GuildCopyBaoZangList", whileAlive([this](const Json&, const std::string&) {
        // The row is read when the reply arrives, whereas the map id in the request was fixed at
        // the tap.
        if (g_sceneManager)
            g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "GuildBaoZangLayer"}}, *_row);
    }), Json{{"sceneID", 0}, {"mapID", _mapID}});
}
