#include "app/views/level/LevelView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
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
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const bool registered = [] {
    CityScene::registerView(LevelView::FOLDER, LevelView::VIEW,
                            {[] { return LevelView::create(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* chapter = dynamic_cast<LevelView*>(&view)) chapter->receive(data);
                             }});
    return true;
}();

const platform::Color4B kAllStars(0, 255, 0, 255);
const platform::Color4B kSomeStars(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

int64_t need(const Json& base, int box) {
    return JsonField::wholeOr(base, "startReward" + std::to_string(box) + "Need", 0);
}

}  // namespace

std::shared_ptr<LevelView> LevelView::create() {
    auto view = std::make_shared<LevelView>();
    view->init();
    return view;
}

LevelView::LevelView() : _params(std::make_unique<Json>(Json::object())) { setName(VIEW); }
LevelView::~LevelView() = default;

std::shared_ptr<platform::Node> LevelView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void LevelView::init() {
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
        box->setClickHandler(whileAlive([this](int index) { onStarBox(index); }));
        place->addChild(box);
        _starBoxes.push_back(box);
    }
    if (auto back = std::dynamic_pointer_cast<platform::ui::Button>(part("btnReturn"))) {
        back->setTitleText(texts::get(kTextBack));
        back->addClickEventListener(whileAlive([this](Widget*) { onReturn(); }));
    }
    if (auto award = std::dynamic_pointer_cast<Widget>(part("Image_55"))) {
        award->setTouchEnabled(true);
        award->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            switch (type) {
                case Widget::TouchEventType::BEGAN: sender->setScale(1.1f); break;
                case Widget::TouchEventType::MOVED: sender->setScale(sender->isHighlighted() ? 1.1f : 1.f); break;
                case Widget::TouchEventType::ENDED:
                case Widget::TouchEventType::CANCELED:
                    sender->setScale(1.f);
                    if (type == Widget::TouchEventType::CANCELED) break;
                    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                    onAward();
                    break;
            }
        }));
    }
    // The star row waits off screen for the opening refresh to slide it in.
    if (auto row = part("Panel_Star")) row->setPosition(row->getPosition() + platform::Vec2(-screen.width, -subHeight()));
}

void LevelView::receive(const Json& params) {
    (*_params) = params.is_object() ? params : Json::object();
    if (const Json* jump = JsonField::find((*_params), "obwJumpParam"); jump && jump->is_array() && !jump->empty())
        if (auto barrier = JsonField::whole((*jump)[0]); barrier && *barrier > 100) {
            _jumpBarrier = barrier;
            (*_params)["chapterID"] = *barrier / 100;
        }
    if (g_levelManager && g_levelManager->getLevelData().is_null()) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("GetMapData", whileAlive([this](const Json&, const std::string&) { build(); }));
        return;
    }
    build();
}

void LevelView::build() {
    if (!g_levelManager || !_root) return;
    std::vector<int64_t> listed;
    for (const auto& entry : g_levelManager->getChapterList(false)) listed.push_back(entry.id);
    const auto asked = JsonField::whole(JsonField::find((*_params), "chapterID") ? (*_params)["chapterID"] : Json());
    _chapter = ChapterMapItems::chapterToShow(asked, g_levelManager->getLastScene(), listed);
    const auto* entry = g_levelManager->getChapterData(_chapter);
    if (!entry || !entry->base) {
        platform::Log::warning("chapter view: no chapter entry for chapter {}", _chapter);
        return;
    }
    _barriers = g_levelManager->getBarrierList(_chapter);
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
    updateStarRow();
    if (!_slid) {
        _slid = true;
        if (auto row = part("Panel_Star"))
            row->runAction(platform::MoveBy::create(kSlideSeconds, platform::Vec2(getContentSize().width, 0)));
    }
    updateAwardBox();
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
            if (size.width > 0 && size.height > 0) picture->setScale(std::max(screen.width / size.width, screen.height / size.height));
            bg->addChild(picture);
        }
    _built = true;
}

void LevelView::buildMap() {
    if (_map) {
        _map->removeFromParent();
        _map.reset();
    }
    _items.clear();
    const auto* entry = g_levelManager->getChapterData(_chapter);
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
    std::vector<ChapterMapItems::Barrier> barriers;
    for (const auto& record : _barriers) {
        const Json* rowOf = record->getBase();
        const Json* icons = rowOf ? JsonField::find(*rowOf, "boxRewardShowIcon") : nullptr;
        barriers.push_back({record->getId(), record->getForbidFight(), icons && icons->is_array() && !icons->empty()});
    }
    size_t dropped = 0;
    const auto placed = ChapterMapItems::place(barriers, ChapterMapItems::pointsOf(row), &dropped);
    if (dropped) platform::Log::info("chapter view: chapter {} leaves out {} items without a map point", _chapter, dropped);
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
            made.box->setData(record, _chapter, std::string(LevelMainMapName::Level));
            made.box->setPosition(at);
            inner->addChild(made.box, 2);
        } else {
            made.barrier = c_LevelIcon::create();
            made.barrier->setData(record, _chapter, std::string(LevelMainMapName::Level));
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
        if (const Json* pos = JsonField::find((*_params), "pos"))
            if (auto y = JsonField::number(*pos)) offset = static_cast<float>(*y);
    _map->setInnerContainerPosition(platform::Vec2(0, offset));
    if (g_guideManager) g_guideManager->register_("views.level.LevelView.listView", _map);
}

void LevelView::onMapTap(platform::Vec2 world) {
    for (const auto& item : _items) {
        if (item.barrier && item.barrier->onTouch(world)) return;
        if (item.box && item.box->onTouch(world)) return;
    }
}

float LevelView::mapPosition() const { return _map ? _map->getInnerContainerPosition().y : 0; }

void LevelView::obtainJump() {
    std::vector<ChapterMapItems::Barrier> barriers;
    for (const auto& record : _barriers) {
        const Json* rowOf = record->getBase();
        const Json* icons = rowOf ? JsonField::find(*rowOf, "boxRewardShowIcon") : nullptr;
        barriers.push_back({record->getId(), record->getForbidFight(), icons && icons->is_array() && !icons->empty()});
    }
    const size_t item = ChapterMapItems::jumpItem(barriers, *_jumpBarrier);
    if (item == 0 || item > _items.size() || !_items[item - 1].barrier) return;
    if (g_obtainManager) g_obtainManager->setOnBattle(true);
    _items[item - 1].barrier->showLevelTip();
}

void LevelView::updateStarRow() {
    const auto* entry = g_levelManager ? g_levelManager->getChapterData(_chapter) : nullptr;
    if (!entry || !entry->base) return;
    const Json& base = *entry->base;
    for (int n = 1; n <= static_cast<int>(_starBoxes.size()); ++n) {
        starPrizeBtn::Data data;
        data.index = n;
        data.isFinished = g_levelManager->isGetBoxReward(_chapter, n);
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

void LevelView::updateAwardBox() {
    auto panel = part("Panel_BigRewardBox");
    if (!panel || !g_levelManager) return;
    if (g_levelManager->getStarAward() != 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    auto glow = panel->getChildByName("glow");
    if (!glow)
        if (auto made = getAnim("scene", kAwardGlow)) {
            const platform::Size size = panel->getContentSize();
            made->setName("glow");
            made->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            panel->addChild(made, 10);
            glow = made;
        }
    const int64_t chapters = g_clientDB ? g_clientDB->getCtrlWhole("newbie_map_pet_reward_map").value_or(0) : 0;
    if (chapters <= g_levelManager->getLastScene() - 1) {
        if (auto button = std::dynamic_pointer_cast<platform::ui::ImageView>(part("Image_55"))) button->loadTexture(kAwardReady);
        if (glow) glow->setLocalZOrder(2);
    }
}

void LevelView::onStarBox(int index) {
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (_openStarTip && _openStarTip->getParent() && _openStarTip->isVisible()) return;
    const auto* entry = g_levelManager ? g_levelManager->getChapterData(_chapter) : nullptr;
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
                                                {"enoughStars", needed <= entry->curStar},
                                                {"ndStars", needed}},
                                           index}));
}

void LevelView::onAward() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("CollectStarTip", Json::array());
    if (g_guideManager) g_guideManager->nextStep();
}

void LevelView::onReturn() {
    if (g_guideManager) g_guideManager->nextStep();
    _leftByReturn = true;
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"bAni", false}});
}

void LevelView::onEnter() {
    Node::onEnter();
    if (g_guideManager) {
        g_guideManager->register_("views.level.LevelView", _root);
        g_guideManager->register_("views.level.LevelView.btnReturn", part("btnReturn"));
        g_guideManager->register_("views.level.LevelView.collectStarBtn", part("Image_55"));
        if (!_starBoxes.empty()) g_guideManager->register_("views.level.LevelView.prize1", _starBoxes[0]);
    }
    if (g_gameContext) {
        keep(g_gameContext->addEvt(LEVEL_MSG::UPDATESTARBOX, whileAlive([this](Json&) { updateStarRow(); })));
        keep(g_gameContext->addEvt(LEVEL_MSG::GETSTARBOX, whileAlive([this](Json&) { updateAwardBox(); })));
        keep(g_gameContext->addEvt(LEVEL_MSG::SHOWATTACKINFO, whileAlive([this](Json& event) { onAttackInfo(event); })));
    }
    if (g_levelManager && g_levelManager->getLastPassChapterID() > 1) {
        const int64_t passed = g_levelManager->getLastPassChapterID();
        g_levelManager->setLastPassChapterID(0);
        if (g_tipManager) g_tipManager->showLevelPassChapter(passed);
    }
}

void LevelView::onExit() {
    // A battle replaces the city: the view is not recorded for it.
    const bool inCity =
        std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()) != nullptr;
    if (!_leftByReturn && inCity && _built && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(
            Json{{"folder", FOLDER}, {"view", VIEW}, {"flag", true}, {"chapterID", _chapter}, {"pos", mapPosition()}});
    if (g_guideManager)
        for (const char* name : {"views.level.LevelView", "views.level.LevelView.btnReturn",
                                 "views.level.LevelView.collectStarBtn", "views.level.LevelView.prize1",
                                 "views.level.LevelView.listView"})
            g_guideManager->unregister(name);
    ScopedNode::onExit();
}

void LevelView::onAttackInfo(const Json& event) {
    const Json* data = JsonField::find(event, "data");
    if (!data || !data->is_object() || !g_svrManager || !g_levelManager) return;
    const Json* base = JsonField::find(*data, "base");
    const Json row = base && base->is_object() ? *base : *data;
    const auto chapter = JsonField::wholeAt(row, "mapNum");
    const auto number = JsonField::wholeAt(row, "sceneNum");
    if (!chapter || !number) return;
    const int64_t barrier = *chapter * 100 + *number;
    g_svrManager->s_httpRequest("RandDropReward", whileAlive([this, row, barrier](const Json&, const std::string&) {
        const int64_t stamina = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0;
        if (JsonField::wholeOr(row, "hpExpend", 0) > stamina) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoStamina));
            return;
        }
        size_t index = 0;
        for (size_t i = 0; i < _items.size(); ++i)
            if (_items[i].barrier && _items[i].barrier->barrierID() == barrier) index = i + 1;
        const float pos = mapPosition();
        const bool firstFight = g_levelManager->getBarrierStar(barrier) == 0;
        g_levelManager->setLevelDataBeforeFight(Json{{"currentScene", _chapter},
                                                     {"taskInfoIndex", index},
                                                     {"remPosX", 0},
                                                     {"remPosY", pos},
                                                     {"mapid", barrier / 100},
                                                     {"levelid", barrier % 100}});
        g_levelManager->setSaveLevelDataBeforeFight(true);
        const int64_t next = g_levelManager->nextBarrierID();
        g_levelManager->setIsAttackedBefEnter(barrier / 100 < next / 100 ||
                                              (barrier / 100 == next / 100 && barrier % 100 < next % 100));
        if (!g_battleManager) return;
        Json enemy = row;
        int type = G_BATTLE_TYPE_TAB::BattleLevel;
        if (firstFight && (barrier == 105 || barrier == 206)) {
            type = G_BATTLE_TYPE_TAB::BattleGuide;
            const int64_t first = barrier == 105 ? 1307 : 2550;
            enemy["index"] = barrier == 105 ? 2 : 3;
            enemy["talk1"] = first;
            enemy["talk2"] = first + 1;
            enemy["talk3"] = first + 2;
        }
        g_battleManager->battleStart(type, enemy, Json{{"flag", true}, {"pos", pos}});
    }), Json{{"mapID", barrier / 100}, {"sceneID", barrier % 100}});
}
