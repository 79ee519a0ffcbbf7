#include "app/views/level/EliteView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "app/views/level/ChapterMapItems.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/c_LevelRewardIcon.h"
#include "app/views/level/starPrizeBtn.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const bool registered = [] {
    CityScene::registerView(EliteView::FOLDER, EliteView::VIEW,
                            {[] { return EliteView::create(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* chapter = dynamic_cast<EliteView*>(&view)) chapter->receive(data);
                             }});
    return true;
}();

const platform::Color4B kAllStars(0, 255, 0, 255);
const platform::Color4B kSomeStars(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

int64_t need(const Json& base, int box) {
    return JsonField::wholeOr(base, "startReward" + std::to_string(box) + "Need", 0);
}

std::vector<ChapterMapItems::Barrier> barriersOf(const std::vector<std::shared_ptr<LevelData>>& records) {
    std::vector<ChapterMapItems::Barrier> barriers;
    for (const auto& record : records) {
        const Json* row = record->getBase();
        const Json* icons = row ? JsonField::find(*row, "boxRewardShowIcon") : nullptr;
        barriers.push_back({record->getId(), record->getForbidFight(), icons && icons->is_array() && !icons->empty()});
    }
    return barriers;
}

}  // namespace

std::shared_ptr<EliteView> EliteView::create() {
    auto view = std::make_shared<EliteView>();
    view->init();
    return view;
}

EliteView::EliteView() : _params(std::make_unique<Json>(Json::object())) { setName(VIEW); }
EliteView::~EliteView() = default;

std::shared_ptr<platform::Node> EliteView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void EliteView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setPositionY((screen.height - _root->getContentSize().height) / 2);
    addChild(_root, 1);
    for (int n = 1; n <= 3; ++n) {
        const std::string holder = "prize" + std::to_string(n);
        auto place = part(holder.c_str());
        if (!place) continue;
        auto box = starPrizeBtn::create();
        box->setClickHandler(whileAlive([this](int index) { clickBox(index); }));
        place->addChild(box);
        _starBoxes.push_back(box);
    }
    if (auto back = std::dynamic_pointer_cast<platform::ui::Button>(part("btnReturn"))) {
        back->setTitleText(texts::get(kTextBack));
        back->addClickEventListener(whileAlive([this](Widget*) { onReturn(); }));
    }
    // Elite chapters have no big star award.
    if (auto award = part("Panel_BigRewardBox")) award->setVisible(false);
    if (auto row = part("Panel_Star")) row->setPosition(row->getPosition() + platform::Vec2(-screen.width, -subHeight()));
}

void EliteView::receive(const Json& params) {
    (*_params) = params.is_object() ? params : Json::object();
    if (const Json* jump = JsonField::find((*_params), "obwJumpParam"); jump && jump->is_array() && !jump->empty())
        if (auto barrier = JsonField::whole((*jump)[0]); barrier && *barrier > 100) {
            _jumpBarrier = barrier;
            (*_params)["chapterID"] = *barrier / 100;
        }
    if (g_eliteManager && g_eliteManager->getEliteData().is_null()) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("GetEliteMapData",
                                        whileAlive([this](const Json&, const std::string&) { initData(); }),
                                        Json{{"mapType", 2}});
        return;
    }
    initData();
}

void EliteView::initData() {
    if (!g_eliteManager || !_root) return;
    std::vector<int64_t> listed;
    for (const auto& entry : g_eliteManager->getChapterList(false)) listed.push_back(entry.id);
    const auto asked = JsonField::whole(JsonField::find((*_params), "chapterID") ? (*_params)["chapterID"] : Json());
    _chapter = ChapterMapItems::chapterToShow(asked, g_eliteManager->getLastScene(), listed);
    const auto* entry = g_eliteManager->getChapterData(_chapter);
    if (!entry || !entry->base) {
        platform::Log::warning("elite view: no chapter entry for chapter {}", _chapter);
        return;
    }
    _barriers = g_eliteManager->getBarrierList(_chapter);
    const Json& base = *entry->base;
    if (auto title = std::dynamic_pointer_cast<platform::ui::Text>(part("lblTitle"))) {
        title->setString("\xEF\xBC\x88" + texts::get(kTextTitle, _chapter) + "\xEF\xBC\x89" + JsonField::textOr(base, "name", ""));
        const float half = title->getContentSize().width / 2;
        const platform::Vec2 at = title->getPosition();
        if (auto left = part("Sprite_TitleLeft")) left->setPositionX(at.x - half - 30);
        if (auto right = part("Sprite_TitleRight")) right->setPositionX(at.x + half + 30);
    }
    if (auto description = std::dynamic_pointer_cast<platform::ui::Text>(part("lblDes"))) {
        description->setTextAreaSize({560, 56});
        description->setString(JsonField::textOr(base, "instruction", ""));
    }
    updatePrizeNode();
    if (!_slid) {
        _slid = true;
        if (auto row = part("Panel_Star"))
            row->runAction(platform::MoveBy::create(kSlideSeconds, platform::Vec2(getContentSize().width, 0)));
    }
    checkPirateFound();
    buildMap();
    if (_jumpBarrier) obtainJump();
    else if (g_obtainManager) g_obtainManager->setOnBattle(false);

    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            bg->removeAllChildren();
            const std::string name = JsonField::shownText(JsonField::find(base, "bj") ? base["bj"] : Json());
            auto picture = platform::Sprite::create("bg/" + name + ".jpg");
            const platform::Size screen = getContentSize();
            picture->setPosition(platform::Vec2(screen.width / 2, screen.height / 2 - subHeight() / 2));
            const platform::Size size = picture->getContentSize();
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::max(screen.width / size.width, screen.height / size.height));
            bg->addChild(picture);
        }
    _built = true;
}

void EliteView::buildMap() {
    if (_map) {
        _map->removeFromParent();
        _map.reset();
    }
    _items.clear();
    const auto* entry = g_eliteManager->getChapterData(_chapter);
    const Json base = entry && entry->base ? *entry->base : Json::object();
    const float height = kMapHeight + subHeight();
    _map = platform::ui::ScrollView::create();
    _map->setName("listView");
    _map->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _map->setContentSize({kMapWidth, height});
    _map->setPosition(platform::Vec2(0, kMapBottom - subHeight()));
    _root->addChild(_map, -1);

    const Json row = g_clientDB ? g_clientDB->getBaseVoById("mapItemPoint", JsonField::wholeOr(base, "posId", 0)).value_or(Json())
                                : Json();
    const std::vector<ChapterMapItems::Barrier> barriers = barriersOf(_barriers);
    size_t dropped = 0;
    const auto placed = ChapterMapItems::place(barriers, ChapterMapItems::pointsOf(row), &dropped);
    if (dropped) platform::Log::info("elite view: chapter {} leaves out {} items without a map point", _chapter, dropped);
    const float content = static_cast<float>(ChapterMapItems::contentHeight(placed, height));
    _map->setInnerContainerSize({kMapWidth, content});
    auto inner = _map->getInnerContainer();
    std::vector<platform::Vec2> points;
    for (const auto& item : placed) {
        std::shared_ptr<LevelData> record;
        for (const auto& r : _barriers)
            if (r->getId() == item.barrierID) record = r;
        const platform::Vec2 at(static_cast<float>(item.at.x), static_cast<float>(item.at.y));
        Item made;
        if (item.isBox) {
            made.box = c_LevelRewardIcon::create();
            made.box->setData(record, _chapter, std::string(LevelMainMapName::Elite));
            made.box->setPosition(at);
            inner->addChild(made.box, 2);
        } else {
            made.barrier = c_LevelIcon::create();
            made.barrier->setData(record, _chapter, std::string(LevelMainMapName::Elite));
            made.barrier->setPosition(at);
            inner->addChild(made.barrier, 2);
        }
        _items.push_back(made);
        points.push_back(at);
    }
    if (g_uiHelper)
        for (size_t i = 0; i + 1 < points.size(); ++i) g_uiHelper->createLineToNode(points[i], points[i + 1], inner, 1);
    _map->addEventListener(whileAlive([this](platform::ui::ScrollView* sender, platform::ui::ScrollView::EventType type) {
        if (type == platform::ui::ScrollView::EventType::CLICKED) onMapTap(sender->getClickedPosition());
    }));
    const size_t start = ChapterMapItems::startItem(barriers, placed);
    float offset = static_cast<float>(ChapterMapItems::startOffset(placed, start, height));
    const Json* flag = JsonField::find((*_params), "flag");
    if (flag && flag->is_boolean() && flag->get<bool>())
        if (const Json* pos = JsonField::find((*_params), "pos")) {
            // The city hands the saved offset as [x, y]; a return of this view as y alone.
            const Json& y = pos->is_array() && pos->size() >= 2 ? (*pos)[1] : *pos;
            if (auto value = JsonField::number(y)) offset = static_cast<float>(*value);
        }
    _map->setInnerContainerPosition(platform::Vec2(0, offset));
}

void EliteView::onMapTap(platform::Vec2 world) {
    for (const auto& item : _items) {
        if (item.barrier && item.barrier->onTouch(world)) return;
        if (item.box && item.box->onTouch(world)) return;
    }
}

float EliteView::mapPosition() const { return _map ? _map->getInnerContainerPosition().y : 0; }

void EliteView::obtainJump() {
    const size_t item = ChapterMapItems::jumpItem(barriersOf(_barriers), *_jumpBarrier);
    if (item == 0 || item > _items.size() || !_items[item - 1].barrier) return;
    _jumpIndex = static_cast<int64_t>(item);
    if (g_obtainManager) g_obtainManager->setOnBattle(true);
    _items[item - 1].barrier->showLevelTip();
}

void EliteView::updatePrizeNode() {
    const auto* entry = g_eliteManager ? g_eliteManager->getChapterData(_chapter) : nullptr;
    if (!entry || !entry->base) return;
    const Json& base = *entry->base;
    for (int n = 1; n <= static_cast<int>(_starBoxes.size()); ++n) {
        starPrizeBtn::Data data;
        data.index = n;
        data.isFinished = g_eliteManager->isGetBoxReward(_chapter, n);
        data.curStar = entry->curStar;
        data.star = need(base, n);
        _starBoxes[static_cast<size_t>(n - 1)]->setData(data);
        const std::string label = "lblStar" + std::to_string(n);
        if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(part(label.c_str())))
            text->setString(std::to_string(data.star));
    }
    if (auto stars = std::dynamic_pointer_cast<platform::ui::Text>(part("lblStar"))) {
        stars->setString(std::to_string(entry->curStar) + "/" + std::to_string(entry->star));
        stars->setTextColor(entry->curStar == entry->star ? kAllStars : kSomeStars);
    }
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(part("loadingBar")))
        bar->setPercent(static_cast<float>(ChapterMapItems::starPercent(entry->curStar, entry->star)));
}

void EliteView::clickBox(int index) {
    if (_openStarTip && _openStarTip->getParent() && _openStarTip->isVisible()) return;
    const auto* entry = g_eliteManager ? g_eliteManager->getChapterData(_chapter) : nullptr;
    if (!entry || !entry->base || !g_tipManager) return;
    const Json& base = *entry->base;
    const std::string n = std::to_string(index);
    const Json* icons = JsonField::find(base, "startReward" + n + "ShowIcon");
    const Json* counts = JsonField::find(base, "startReward" + n + "ShowCount");
    const int64_t needed = need(base, index);
    _openStarTip = g_tipManager->showTipLayerWithParams(
        "TipBattleBoxReward", Json::array({Json{{"cotents", icons ? *icons : Json::array()},
                                                {"nums", counts ? *counts : Json::array()},
                                                {"mapID", _chapter},
                                                {"quality", index},
                                                {"opensrc", "elite"},
                                                {"enoughStars", needed <= entry->curStar},
                                                {"ndStars", needed}},
                                           index}));
}

void EliteView::checkPirateFound() {
    if (!g_levelManager) return;
    const Json pirate = g_levelManager->getPirateFound();
    if (pirate.is_null()) return;
    // Cleared first: the notice is shown once whatever the player answers.
    g_levelManager->setPirateFound(Json());
    if (!g_tipManager) return;
    const int64_t id = JsonField::wholeOr(pirate, "id", 0);
    const Json row = g_clientDB ? g_clientDB->getBaseVoById("piratedata", id).value_or(Json::object()) : Json::object();
    const std::string name = JsonField::textOr(row, "name", "");
    g_tipManager->showConfirm(
        [](int button) {
            if (button == 2 && g_sceneManager) g_sceneManager->changeViewBySysID(kPirateSystem);
        },
        texts::get(kTextPirateTitle), Json(texts::get(kTextPirate, name, JsonField::wholeOr(pirate, "level", 0))),
        texts::get(kTextPirateLater), texts::get(kTextPirateGo));
}

void EliteView::onReturn() {
    _leftByReturn = true;
    // With no view recorded the hub opens on its elite tab.
    if (g_sceneManager)
        g_sceneManager->returnToView(
            Json{{"folder", "level"}, {"view", "LevelMainView"}, {"bAni", false}, {"tag", "level"}, {"selViewIndex", "elite"}});
}

void EliteView::saveDataBeforSendMsg(const Json& row) {
    const int64_t chapter = JsonField::wholeOr(row, "mapNum", 0);
    const int64_t number = JsonField::wholeOr(row, "sceneNum", 0);
    Json record{{"currentScene", _chapter}, {"remPosX", 0}, {"remPosY", mapPosition()}, {"mapid", chapter}, {"levelid", number}};
    if (_jumpIndex) record["taskInfoIndex"] = *_jumpIndex;
    const int64_t lastScene = g_eliteManager->getLastScene();
    const bool attacked = chapter < lastScene || (chapter == lastScene && number < g_eliteManager->getLastLevel());
    g_eliteManager->setIsAttackedBefEnter(attacked);
    // The city chooses the way back from these keys once the battle is left.
    g_eliteManager->setLevelDataBeforeFight(record);
    record["_isattack"] = attacked;
    record["isLastLevel"] = g_eliteManager->isLastLevel();
    g_eliteManager->setLevelDataBeforeFight(record);
}

void EliteView::elitefight(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    const Json* data = param ? JsonField::find(*param, "data") : JsonField::find(event, "data");
    if (!data || !data->is_object() || !g_svrManager || !g_eliteManager) return;
    const Json* base = JsonField::find(*data, "base");
    const Json row = base && base->is_object() ? *base : *data;
    const auto chapter = JsonField::wholeAt(row, "mapNum");
    const auto number = JsonField::wholeAt(row, "sceneNum");
    if (!chapter || !number) return;
    saveDataBeforSendMsg(row);
    g_svrManager->s_httpRequest("RandDropReward", whileAlive([row](const Json&, const std::string&) {
        if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleElite, row, Json{{"flag", true}});
    }), Json{{"mapType", 2}, {"mapID", *chapter}, {"sceneID", *number}});
}

void EliteView::onEnter() {
    Node::onEnter();
    if (g_gameContext) {
        keep(g_gameContext->addEvt(ELITE_MSG::ELITE_FIGHT, whileAlive([this](Json& event) { elitefight(event); })));
        keep(g_gameContext->addEvt(ELITE_MSG::UPDATE_ELITE_STAR_BOX, whileAlive([this](Json&) { updatePrizeNode(); })));
    }
}

void EliteView::onExit() {
    // A battle replaces the city: the view is not recorded for it.
    const bool inCity =
        std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()) != nullptr;
    if (!_leftByReturn && inCity && _built && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(
            Json{{"folder", FOLDER}, {"view", VIEW}, {"flag", true}, {"chapterID", _chapter}, {"pos", mapPosition()}});
    ScopedNode::onExit();
}
