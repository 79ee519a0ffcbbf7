/*
 * Runs the level screen of a biography map in two stages. init prepares what does not depend on
 * the map: the return button, the attempts label and the attack listener. receive then takes the
 * map row, settles _mapID and _data, and has updatalistView rebuild the title and the scrolling
 * path before it changes the city's background. From then on the scroll view reports taps, which
 * onMapTap offers to the icons in path order. A fight arrives separately, as an event that
 * showAttakInfo passes to the battle manager.
 */
#include "app/views/dungeon/DungeonGuanKaView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/views/CityViewClass.h"
#include "app/views/dungeon/DungeonBoxIcon.h"
#include "app/views/dungeon/DungeonLevelIcon.h"
#include "app/views/dungeon/DungeonPath.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const bool registered = CityViewClass::addReceiving<DungeonGuanKaView>();

// The scroll view gets this much taller and starts this much lower, which leaves its top edge in
// place.
float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

DungeonGuanKaView::DungeonGuanKaView() : _data(std::make_unique<Json>(Json::object())) { setName(VIEW); }
DungeonGuanKaView::~DungeonGuanKaView() = default;

// The content size is set before the layout check because receive later reads it to place and
// scale the background.
void DungeonGuanKaView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    if (!hasLayout()) return;
    // Centres the layout vertically: one 960 high on a screen of 1136 starts at 88.
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    root()->setLocalZOrder(1);
    // The chapter view's star strip and big box have no place on a dungeon map.
    for (const char* hidden : {"Panel_Star", "Panel_BigRewardBox"})
        show(hidden, false);
    if (auto back = part<platform::ui::Button>("btnReturn")) {
        back->setTitleText(texts::get(kTextBack));
        back->setZoomScale(1.1f);
        back->addClickEventListener(whileAlive([this](Widget*) { onReturn(); }));
    }
    if (auto description = part<platform::ui::Text>("lblDes")) {
        description->setTextAreaSize({560, 56});
        description->setString("");
    }
    // The attempts left today stand where the chapter view has its star strip.
    const int64_t used = [] {
        // Each entry of "tdbio" counts as one used attempt; without a model, or when the field is
        // missing or no array, none are used.
        if (!g_dungeonManager) return int64_t{0};
        const Json* today = JsonField::find(g_dungeonManager->getDungeonData(), "tdbio");
        return today && today->is_array() ? static_cast<int64_t>(today->size()) : int64_t{0};
    }();
    // The subtraction is held at 0, so an allowance of 3 with 4 used shows 0 and not -1.
    auto left = platform::ui::Text::create(
        texts::get(kTextLeft, std::max<int64_t>(0, VipManager::getCountByType("biographyMapFreeCount") - used)), "", 26);
    left->setName("lblLeftTimes");
    left->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    left->setPosition(platform::Vec2(screen.width / 2, kMapBottom / 2));
    root()->addChild(left, 2);
    if (g_gameContext)
        keep(g_gameContext->addEvt(DUNGEON_MSG::DUNGEONATTACKINFO,
                                   whileAlive([this](Json& event) { showAttakInfo(event); })));
}

// Accepts a full map row as well as a record that holds little more than the id. "id" is tried
// before "ID", and 0 means no map. updatalistView reads both _mapID and _data, so it must come
// after they are settled.
void DungeonGuanKaView::receive(const Json& row) {
    *_data = row.is_object() ? row : Json::object();
    _mapID = JsonField::wholeOr(*_data, "id", JsonField::wholeOr(*_data, "ID", 0));
    // A record names the map; the table's row is what the screen shows.
    if (g_dungeonManager) {
        const Json base = g_dungeonManager->getFBInfo(1, _mapID);
        // A map the model does not know keeps the row that was handed in.
        if (base.is_object() && !base.empty()) *_data = base;
    }
    updatalistView();
    // Only a running city scene has this background layer; in another scene the path is still
    // built and the picture left out.
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            // The layer is emptied first, or each visit would stack another picture on the last.
            bg->removeAllChildren();
            const std::string name = JsonField::shownText(JsonField::find(*_data, "bj") ? (*_data)["bj"] : Json());
            auto picture = platform::Sprite::create("bg/" + name + ".jpg");
            const platform::Size screen = getContentSize();
            picture->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
            const platform::Size size = picture->getContentSize();
            // The larger ratio makes the picture cover the screen: 640 by 960 on 640 by 1136
            // scales by about 1.18 and overhangs at the sides. The size check avoids a division by
            // zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::max(screen.width / size.width, screen.height / size.height));
            bg->addChild(picture);
        }
}

// Rebuilds the path from nothing, so it can run again for another map. The old scroll view leaves
// the tree and _scrollItem is emptied with it, which keeps onMapTap from reaching icons of the
// previous map.
void DungeonGuanKaView::updatalistView() {
    if (!hasLayout()) return;
    const Json& base = *_data;
    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString("\xEF\xBC\x88" + texts::get(kTextTitle, _mapID) + "\xEF\xBC\x89" + JsonField::textOr(base, "name", ""));
        // Measured after the text is set, since the width depends on it. A title 200 wide at x 320
        // puts the ends at 190 and 450.
        const float half = title->getContentSize().width / 2;
        const platform::Vec2 at = title->getPosition();
        if (auto leftEnd = part("Sprite_TitleLeft")) leftEnd->setPositionX(at.x - half - 30);
        if (auto rightEnd = part("Sprite_TitleRight")) rightEnd->setPositionX(at.x + half + 30);
    }
    setText("lblDes", JsonField::textOr(base, "instruction", ""));

    if (_scroll) {
        _scroll->removeFromParent();
        _scroll.reset();
    }
    _scrollItem.clear();
    const float height = kMapHeight + subHeight();
    _scroll = platform::ui::ScrollView::create();
    _scroll->setName("listView");
    _scroll->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _scroll->setContentSize({kMapWidth, height});
    // The top edge is (128 - sub) + (600 + sub) = 728 whatever the extra height is.
    _scroll->setPosition(platform::Vec2(0, kMapBottom - subHeight()));
    root()->addChild(_scroll, -1);

    std::vector<Json> levels, boxes;
    if (g_dungeonManager) std::tie(levels, boxes) = g_dungeonManager->getBiographyGuanKaDataByMapId(_mapID);
    // Sorting by id fixes the path order, because the id lists made from these vectors and the
    // lookups by index below both follow it.
    auto byId = [](const Json& a, const Json& b) { return JsonField::wholeOr(a, "id", 0) < JsonField::wholeOr(b, "id", 0); };
    std::sort(levels.begin(), levels.end(), byId);
    std::sort(boxes.begin(), boxes.end(), byId);
    std::vector<int64_t> levelIds, boxIds;
    for (const Json& level : levels) levelIds.push_back(JsonField::wholeOr(level, "id", 0));
    for (const Json& box : boxes) boxIds.push_back(JsonField::wholeOr(box, "id", 0));
    const Json row = g_clientDB ? g_clientDB->getBaseVoById("mapItemPoint", JsonField::wholeOr(base, "posId", 0)).value_or(Json())
                                : Json();
    size_t dropped = 0;
    // Items that get no map point are counted in dropped and only logged, so placed can be shorter
    // than levels and boxes together. The loop below therefore runs over placed.
    const auto placed = DungeonPath::place(levelIds, boxIds, DungeonPath::pointsOf(row), &dropped);
    if (dropped) platform::Log::info("dungeon map {}: {} items have no map point", _mapID, dropped);
    _scroll->setInnerContainerSize({kMapWidth, static_cast<float>(DungeonPath::contentHeight(placed, height))});
    auto inner = _scroll->getInnerContainer();
    std::vector<platform::Vec2> points;
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& item = placed[i];
        const platform::Vec2 at(static_cast<float>(item.at.x), static_cast<float>(item.at.y));
        Item made;
        if (item.isBox) {
            // Boxes come after the levels, so the index is shifted back: with 10 levels,
            // placed[12] is boxes[2]. This needs placed to hold every level, in order, before its
            // first box.
            made.box = platform::ui::create<DungeonBoxIcon>(boxes[i - levels.size()]);
            made.box->setPosition(at);
            inner->addChild(made.box, 2);
        } else {
            made.level = platform::ui::create<DungeonLevelIcon>(levels[i]);
            made.level->setPosition(at);
            inner->addChild(made.level, 2);
        }
        _scrollItem.push_back(made);
        points.push_back(at);
    }
    // Joins neighbours, so 5 points give 4 lines. Writing i + 1 < size keeps an empty list from
    // wrapping below zero. The lines lie at order 1, under the icons at 2.
    if (g_uiHelper)
        for (size_t i = 0; i + 1 < points.size(); ++i) g_uiHelper->createLineToNode(points[i], points[i + 1], inner, 1);
    _scroll->addEventListener(whileAlive([this](platform::ui::ScrollView* sender, platform::ui::ScrollView::EventType type) {
        if (type == platform::ui::ScrollView::EventType::CLICKED) onMapTap(sender->getClickedPosition());
    }));
    // The start position comes last, once the inner container has its size and the icons are
    // placed.
    const int64_t next = g_dungeonManager ? g_dungeonManager->getNextLevel() : 101;
    const size_t start = DungeonPath::startItem(placed, next);
    _scroll->setInnerContainerPosition(platform::Vec2(0, static_cast<float>(DungeonPath::startOffset(placed, start, height))));
}

// Each item holds either a level or a box, and the first icon that accepts the tap ends the
// search, so where two overlap the earlier one in the path wins.
void DungeonGuanKaView::onMapTap(platform::Vec2 world) {
    for (const auto& item : _scrollItem) {
        if (item.level && item.level->onTouch(world)) return;
        if (item.box && item.box->onTouch(world)) return;
    }
}

float DungeonGuanKaView::scrollOffset() const { return _scroll ? _scroll->getInnerContainerPosition().y : 0; }

// The level row sits at param.data of the event; if it is missing or no object, the event is
// dropped and no battle starts.
void DungeonGuanKaView::showAttakInfo(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    const Json* data = param ? JsonField::find(*param, "data") : nullptr;
    if (!data || !data->is_object() || !g_battleManager) return;
    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleDungeon, *data);
}

void DungeonGuanKaView::onReturn() {
    // Comes before the view change, so the screen is already marked as left by its return button
    // when it goes.
    leaveByReturn();
    if (g_sceneManager)
        g_sceneManager->returnToView(Json{{"folder", "level"},
                                          {"view", "LevelMainView"},
                                          {"selViewIndex", std::string(LevelMainMapName::Dungeon)},
                                          {"bAni", false}});
}

Json DungeonGuanKaView::wayBackRecord() const {
    // A battle replaces the city: the screen is not recorded for it, nor for its own return.
    const bool inCity =
        std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()) != nullptr;
    // Map 0 means no map was received, so there is nothing to reopen. Otherwise the whole row is
    // recorded, in a form receive can take again.
    if (!inCity || _mapID == 0) return Json();
    return Json{{"folder", FOLDER}, {"view", VIEW}, {"data", *_data}};
}
