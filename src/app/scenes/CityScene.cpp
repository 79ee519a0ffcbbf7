/*
 * Runs the city as a stack of layers whose content is swapped by folder and view name. Makers for
 * views and for the header and footer are entered in two tables. The first view on entry, a return
 * from battle, the tutorial and the scene manager's requests all end in onChangeView, which checks
 * the request, empties the layers, builds the view, sets its frame and hands over the data. The
 * idle battle's layer is hidden instead of emptied, so it outlives visits to other views. onEnter
 * must have made the layers before a view can open.
 */
#include "app/scenes/CityScene.h"

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleCity.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/scene/BattleUI.h"
#include "app/scenes/CityFrame.h"
#include "launcher/LauncherConfig.h"
#include "config/GlobalConstants.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/SvrManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using namespace G_BATTLE_TYPE_TAB;

namespace {

// A function-local static is built on first use, so static initializers in other source files can
// register views whatever order those files are initialized in. The frame table below relies on
// the same.
std::map<std::string, CityScene::ViewClass>& viewTable() {
    static std::map<std::string, CityScene::ViewClass> table;
    return table;
}
std::map<std::string, CityScene::FrameMaker>& frameTable() {
    static std::map<std::string, CityScene::FrameMaker> table;
    return table;
}
std::string viewKey(const std::string& folder, const std::string& view) { return folder + "." + view; }

// The fallback answers for a table that is no object, a missing key and a value that is not text.
// An empty string that is present is returned as it is, so a request can override a row with an
// empty name.
std::string stringOr(const Json& table, const char* key, const std::string& fallback) {
    if (table.is_object())
        if (auto it = table.find(key); it != table.end() && it->is_string()) return it->get<std::string>();
    return fallback;
}

// The battle tab's holder where the battle tab's own view is not linked: the idle battle's
// layer with its interface, fighting the battle the manager prepared and registered with
// it as the layer in progress.
std::shared_ptr<platform::Node> idleBattleView() {
    // The holder is returned even when no battle layer could be made, so the caller still gets a
    // node to attach.
    auto view = platform::Node::create();
    if (auto layer = BattleUI::createBattleLayer()) view->addChild(layer);
    return view;
}

// Only these views take new data when they are opened again over themselves.
bool takesDataAgain(const std::string& view) {
    return view == "ShopView" || view == "GeniusView" || view == "FashionMainView";
}

// The check keeps a battle view that was registered earlier, and one registered later overwrites
// the holder through registerView, so the initialization order of the two files does not matter.
const bool registered = [] {
    SceneManager::registerSceneClass(CityScene::NAME,
                                     [](const Json& data) { return CityScene::create(data); });
    // The battle tab's view ("battle.BattleView", with its countdown) replaces this holder
    // when the feature views are linked.
    if (!CityScene::hasView("battle", CityScene::BATTLE_VIEW))
        CityScene::registerView("battle", CityScene::BATTLE_VIEW, {[] { return idleBattleView(); }, nullptr});
    return true;
}();

}  // namespace

void CityScene::registerView(const std::string& folder, const std::string& view, ViewClass viewClass) {
    viewTable()[viewKey(folder, view)] = std::move(viewClass);
}

// An entry whose maker is empty counts as absent, the same test createView applies before calling
// it.
bool CityScene::hasView(const std::string& folder, const std::string& view) {
    auto it = viewTable().find(viewKey(folder, view));
    return it != viewTable().end() && it->second.make;
}

void CityScene::registerFrame(const std::string& name, FrameMaker maker) { frameTable()[name] = std::move(maker); }

// The name is passed on to the maker, so one maker can serve several names. An unknown name gives
// null here, while setHeader and setFooter put an empty node in its place.
std::shared_ptr<platform::Node> CityScene::makeFrame(const std::string& name) {
    auto it = frameTable().find(name);
    return it != frameTable().end() && it->second ? it->second(name) : nullptr;
}

// Data that is no object becomes an empty one, because returnFromBattle calls value() on it and
// nlohmann's value() throws on other types.
std::shared_ptr<CityScene> CityScene::create(const Json& sceneData) {
    auto scene = std::make_shared<CityScene>(sceneData.is_object() ? sceneData : Json::object());
    scene->setName(NAME);
    return scene;
}

// The previous-layer record starts as JSON null, which getPrevLayerInfo reads as nothing recorded.
CityScene::CityScene(const Json& sceneData)
    : _sceneData(std::make_unique<Json>(sceneData)), _prevLayer(std::make_unique<Json>()) {}

CityScene::~CityScene() = default;

void CityScene::onEnter() {
    Screen::onEnter();
    if (_battleLayer) return;  // entered once; a second entry keeps the city as it stands
    if (g_audioManager) g_audioManager->preloadMusic();

    const float subHeight = 0;  // the layers stand on the design height of the screen
    auto layer = [&](int z, float y) {
        auto node = platform::Node::create();
        node->setPosition(platform::Vec2(0, y));
        addChild(node, z);
        return node;
    };
    _battleLayer = layer(BATTLE_ZORDER, 0);
    _bgLayer = layer(BG_ZORDER, subHeight);
    _contentLayer = layer(CONTENT_LAYER_ZORDER, subHeight);
    _topLayer = layer(TOP_ZORDER, subHeight);

    if (g_sceneManager) {
        // The scene manager keeps both hooks after this call returns, so the one that captures
        // this is wrapped in whileAlive, and onExit sets both back to null.
        g_sceneManager->setChangeViewHandler(whileAlive([this](const Json& event) { onChangeView(event); }));
        g_sceneManager->setViewCheck(&CityScene::canShow);
    }

    if (g_gameContext) {
        auto on = [this](const char* name, auto fn) { keep(g_gameContext->addEvt(name, whileAlive(fn))); };
        // The header is looked up each time an event arrives, because setHeader replaces the node
        // on a view change. A missing header, or a plain node standing in for one, fails the cast
        // and the event passes without effect.
        auto header = [this] { return std::dynamic_pointer_cast<CityFrame>(head()); };
        on(MODIFY_MSG::MODIFY_MSG_, [this](Json& event) { onModifyMsg(event); });
        on(MODIFY_MSG::FACE, [header](Json&) {
            if (auto head = header()) head->updateFace();
        });
        on(MODIFY_MSG::NAME, [header](Json&) {
            if (auto head = header()) head->updateName();
        });
        // The footer and the main view refresh their red points; the header has none of
        // these.
        on(CITY_MSG::RED_POINT, [this](Json& event) {
            // The id is taken from param.sysID first, then from sysID on the event itself. With
            // neither it stays empty, which the frames take as a request to refresh every red
            // point.
            std::optional<int64_t> id;
            if (event.is_object() && event.contains("param")) id = JsonField::whole(event["param"].value("sysID", Json()));
            if (!id && event.is_object()) id = JsonField::whole(event.value("sysID", Json()));
            if (auto footer = std::dynamic_pointer_cast<CityFrame>(foot())) footer->updateRedPoint(id);
            if (auto main = std::dynamic_pointer_cast<CityFrame>(mainView())) main->updateRedPoint(id);
        });
    }

    // Comes after the layers are made, since onChangeView uses them without a null check.
    openFirstView();

    // The heartbeat goes at once and every 20 s while the city holds it.
    if (g_svrManager) keep(g_svrManager->startHeartBeat());
    if (g_handUpManager) g_handUpManager->requestOfflineReward();
}

void CityScene::onExit() {
    // What the city registered (the heartbeat, the bus entries) goes with its scope.
    scope().drop();
    if (g_audioManager) g_audioManager->stop();
    if (g_sceneManager) {
        g_sceneManager->setChangeViewHandler(nullptr);
        g_sceneManager->setViewCheck(nullptr);
    }
    Screen::onExit();
}

void CityScene::heartBeat() {
    if (g_svrManager) g_svrManager->s_sendHeartBeatCmd();
}

// Relies on the role record already holding the new values. With gold at 500 and a change of 30,
// gold is set to 470 and shown at once, put back to 500, and then the header rolls from 470 to
// 500. A change of -30 starts the roll at 530.
void CityScene::onModifyMsg(const Json& event) {
    auto header = std::dynamic_pointer_cast<CityFrame>(head());
    if (!header) return;
    // Rolling is the default; only an isAnim that is a real boolean false turns it off.
    const bool animate = !(event.is_object() && event.contains("isAnim") && event["isAnim"].is_boolean() &&
                           !event["isAnim"].get<bool>());
    const Json* param = event.is_object() && event.contains("param") ? &event["param"] : nullptr;
    if (!param || !param->is_object() || !g_selfModel) return header->updateUI(animate);
    // The header shows the values less the change, then rolls to the real ones; the role
    // record ends as it was.
    Json& role = g_selfModel->getRoleVo();
    // Each pair is the key in the change and the field in the role record; they differ for the
    // level, which is "lv" in the one and "level" in the other.
    const std::vector<std::pair<const char*, const char*>> fields{
        {"hp", "hp"}, {"mp", "mp"}, {"lv", "level"}, {"gold", "gold"}, {"diamond", "diamond"}};
    std::vector<std::pair<const char*, Json>> kept;
    for (auto [change, field] : fields) {
        const int64_t delta = JsonField::wholeOr(*param, change, 0);
        if (delta == 0) continue;
        // The whole JSON value is kept rather than its number, so the field gets back its exact
        // type. A field the record lacked is kept as null and erased again below.
        kept.emplace_back(field, role.is_object() && role.contains(field) ? role[field] : Json());
        role[field] = JsonField::wholeOr(role, field, 0) - delta;
    }
    // This call must come between lowering the fields and restoring them: it makes the lowered
    // values the last shown ones, from which the second call rolls.
    header->updateUI(false);
    for (auto& [field, value] : kept) {
        if (value.is_null()) role.erase(field);
        else role[field] = value;
    }
    header->updateUI(animate);
}

// Picks the first view by the scene the player came from. The name in the last scene's data wins
// over the scene manager's record, and the city's own name is used when neither gives one.
void CityScene::openFirstView() {
    Json last = g_sceneManager ? g_sceneManager->getLastSceneData() : Json();
    if (!last.is_object()) last = Json::object();
    // The scene left names itself in its data; a scene that gives none is named by the
    // scene manager's record of the change.
    std::string from = NAME;
    if (g_sceneManager && g_sceneManager->from()) from = *g_sceneManager->from();
    from = stringOr(last, "from", from);
    if (from == "BattleScene") return returnFromBattle();
    if (from == "LoginScene" || from == "RoleScene") return openGuideFirstView();
    if (from == "BattleGuideScene") return;
    if (last.contains("folder") && last["folder"].is_string()) {
        // A missing view or header is passed as null, which stringOr treats as not given, so the
        // header then comes from the view's own row.
        onChangeView({{"folder", last["folder"]},
                      {"view", last.value("view", Json())},
                      {"header", last.value("header", Json())}});
        return;
    }
    openView("main", "MainView", Json());
}

// Tries the ways back in order: the battle type's row, a waiting tutorial step, the folder and
// view in this scene's data, and last the idle battle. The type is read first because opening the
// idle battle can start a new fight in the same manager.
void CityScene::returnFromBattle() {
    const int type = g_battleManager ? g_battleManager->getBattleType() : 0;
    const std::string folder = stringOr(*_sceneData, "folder", "");
    const std::string view = stringOr(*_sceneData, "view", "");
    // Called after a view has been opened, since onModifyMsg does nothing without a header and the
    // opening is what sets it. Without changeAttr the event carries no param and the header just
    // refreshes.
    auto reportChange = [] {
        if (!g_gameContext || !g_battleManager) return;
        const Json& shown = g_battleManager->getBattleShowResult();
        Json event = {{"name", MODIFY_MSG::MODIFY_MSG_}};
        if (shown.is_object() && shown.contains("changeAttr")) event["param"] = shown["changeAttr"];
        g_gameContext->dispatchEvt(event);
    };
    // The battle type's row opens the view the player comes back to.
    const BattleTypes::CityReturn& back = BattleTypes::of(type).cityReturn;
    if (back.open) {
        // What the row asks of this city; the later opener opens nothing once the city has left.
        struct City final : BattleCity {
            // The adapter refers to locals of returnFromBattle, so it may be used only while
            // back.open runs. A row that wants to open something later has to take laterOpener.
            CityScene& scene;
            const std::string& folderName;
            const std::string& viewName;
            City(CityScene& scene, const std::string& folder, const std::string& view)
                : scene(scene), folderName(folder), viewName(view) {}
            const std::string& folder() const override { return folderName; }
            const std::string& view() const override { return viewName; }
            const Json& returnData() const override { return *scene._sceneData; }
            void openView(const std::string& f, const std::string& v, const Json& data) override {
                scene.openView(f, v, data);
            }
            void changeView(const Json& request) override { scene.onChangeView(request); }
            // Captures the scene pointer instead of the adapter, whose lifetime ends with
            // returnFromBattle, and leaves the check on the scene to whileAlive.
            Opener laterOpener() override {
                CityScene* self = &scene;
                return scene.whileAlive(
                    [self](const std::string& f, const std::string& v, const Json& data) { self->openView(f, v, data); });
            }
        } city(*this, folder, view);
        back.open(city);
        if (back.reportsChange) reportChange();
        return;
    }
    // A tutorial step waiting to open a view after its fight takes the player there.
    if (g_guideManager && g_guideManager->isEnabled()) {
        auto step = g_guideManager->getStepData(g_guideManager->getNextStep());
        if (step && JsonField::wholeOr(*step, "targetID", 0) > 0 && JsonField::wholeOr(*step, "dialogType", 0) == 8 &&
            openViewByID(static_cast<int>(JsonField::wholeOr(*step, "targetID", 0)), guideData(*step))) {
            // The step advances only after its view was accepted. If openViewByID refuses, the
            // step stays where it is and the rules below choose the view.
            g_guideManager->nextStep();
            return;
        }
    }
    // A "level" folder, like a missing folder or view name, falls through to the idle battle.
    if (!folder.empty() && !view.empty() && folder != "level")
        return openView(folder, view, _sceneData->value("data", Json()));
    openView("battle", BATTLE_VIEW, Json());
    reportChange();
}

void CityScene::openGuideFirstView() {
    // After the login the idle battle opens, unless the tutorial's first step starts at a
    // view whose condition the player meets.
    auto step = g_guideManager && g_guideManager->isEnabled() ? g_guideManager->getStepData(1) : std::nullopt;
    if (step && JsonField::wholeOr(*step, "UIID", 0) > 0) {
        // Type 1 compares levels: with condParam 5, a player of level 4 does not meet it and one
        // of level 5 does. Types 5, 6 and 7 count as met without a test, and other types as not
        // met, which leads to the idle battle.
        const int64_t cond = JsonField::wholeOr(*step, "condType", 0);
        const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
        const bool met = (cond == 1 && level >= JsonField::wholeOr(*step, "condParam", 0)) || cond == 5 ||
                         cond == 6 || cond == 7;
        if (met && openViewByID(static_cast<int>(JsonField::wholeOr(*step, "UIID", 0)), guideData(*step))) return;
    }
    openView("battle", BATTLE_VIEW, Json());
}

// Pairs the names in paramkey, split at semicolons, with the entries of paramValue by position.
// "id;;tab" with [3, 4, 5] gives id 3 and tab 5: the empty name is left out but still uses up its
// place. A name without an entry gets null. The result is an object even when empty, so a view
// that receives data is still handed it.
Json CityScene::guideData(const Json& step) {
    Json data = Json::object();
    const std::string keys = JsonField::textOr(step, "paramkey", "");
    const Json* values = JsonField::find(step, "paramValue");
    size_t index = 0;
    size_t start = 0;
    while (start <= keys.size() && !keys.empty()) {
        // find gives npos, the largest size_t, when no semicolon is left, and min turns that into
        // the end of the string. start then becomes size + 1, which ends the loop.
        const size_t end = std::min(keys.find(';', start), keys.size());
        const std::string key = keys.substr(start, end - start);
        if (!key.empty())
            data[key] = values && values->is_array() && index < values->size() ? (*values)[index] : Json();
        ++index;
        start = end + 1;
    }
    return data;
}

// canShow is asked before the request is made, so a view that cannot open gives false and the
// caller can choose another, without the "not open yet" tip that onChangeView would show.
bool CityScene::openViewByID(int id, const Json& data) {
    if (!g_viewInfo) return false;
    auto target = g_viewInfo->getViewInfoByID(id);
    if (!target || !canShow(target->folder, target->view)) return false;
    openView(target->folder, target->view, data);
    return true;
}

void CityScene::openView(const std::string& folder, const std::string& view, const Json& data) {
    // No header or styles are given, so the view's row decides them. Null data means the view's
    // receive is not called.
    onChangeView({{"folder", folder}, {"view", view}, {"data", data}});
}

// Works on whatever scene is running and gives null when that is no city or its layers are not
// made yet. The picture lasts until the next view change, which empties the background layer.
std::shared_ptr<platform::Node> CityScene::putBackground(const std::string& image, Backdrop backdrop) {
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    if (!city || !city->getBgLayer()) return nullptr;
    auto picture = platform::Sprite::create(image);
    picture->setAnchorPoint(platform::Vec2(0, 0));
    if (backdrop != Backdrop::AsDrawn) {
        // The picture fills the screen, whatever its own size.
        const platform::Size screen = platform::Director::getInstance().getVisibleSize();
        const platform::Size size = picture->getContentSize();
        // Each axis is scaled by itself, so proportions are not kept: a 320x320 picture on a
        // 640x1280 screen is scaled by 2 and 4. A picture without a size is left alone, which
        // avoids dividing by zero.
        if (size.width > 0 && size.height > 0) picture->setScale(screen.width / size.width, screen.height / size.height);
        picture->setFlippedX(backdrop == Backdrop::StretchedMirrored);
    }
    city->getBgLayer()->addChild(picture);
    return picture;
}

// The node comes back without a name or parent. The caller names it after the view, which is how
// onChangeView finds it again when the view is opened over itself.
std::shared_ptr<platform::Node> CityScene::createView(const std::string& viewName, const std::string& folder) const {
    auto it = viewTable().find(viewKey(folder, viewName));
    if (it == viewTable().end() || !it->second.make) {
        platform::Log::warning("city: no view class {}.{}", folder, viewName);
        return nullptr;
    }
    return it->second.make();
}

// A view needs a row in the view info, and when its viewType is 0 or missing also a registered
// maker, since onChangeView builds such views from the table.
bool CityScene::canShow(const std::string& folder, const std::string& view) {
    auto record = g_viewInfo ? g_viewInfo->getViewInfo(folder, view) : std::nullopt;
    if (!record) return false;
    // Dialog rows go through the tip road, which answers a missing dialog itself.
    return record->value("viewType", 0) != 0 || hasView(folder, view);
}

// Works in stages: a view that cannot show is answered with a tip, the view already shown is kept,
// a dialog goes above the current content, and only then is the content replaced. The checks come
// first because emptying the layers cannot be undone.
void CityScene::onChangeView(const Json& request) {
    if (!request.is_object() || !g_viewInfo) return;
    const std::string folder = stringOr(request, "folder", "");
    const std::string view = stringOr(request, "view", "");
    if (!canShow(folder, view)) {
        // A feature without its screen yet: the view shown stays, and the player is told.
        platform::Log::info("city: {}.{} is not open yet", folder, view);
        if (g_tipManager) g_tipManager->showNotOpenYet();
        // A city that shows nothing yet (it was just entered) opens its home screen.
        if (_curContent.empty() && hasView("main", "MainView")) openView("main", "MainView", Json());
        return;
    }
    auto record = g_viewInfo->getViewInfo(folder, view);
    if (!record) return;
    const Json data = request.value("data", Json());

    // Views are compared by name alone, without the folder. Opening the shown view again does not
    // rebuild it; LeaguePointRaceView is the exception and is made anew each time.
    if (_curContent == view && view != "LeaguePointRaceView") {
        if (takesDataAgain(view) && !data.is_null()) {
            auto it = viewTable().find(viewKey(folder, view));
            auto shown = _contentLayer->getChildByName(view);
            if (it != viewTable().end() && it->second.receive && shown) it->second.receive(*shown, data);
        }
        return;
    }

    // Rows with a type other than 0 leave the layers, _curContent and the current view id
    // untouched, so the view beneath still counts as the one shown.
    const int viewType = record->value("viewType", 0);
    if (viewType != 0) {
        if (viewType == 1 && g_sceneManager) {
            if (auto tips = g_sceneManager->getTipsLayer())
                g_sceneManager->showCCSView(record->value("view", std::string()), tips);
        }
        if (viewType == 2 && g_tipManager)
            g_tipManager->showTipLayerWithParams(record->value("view", std::string()),
                                                 Json::array({record->value("panelType", Json())}));
        // Other types show nothing.
        return;
    }

    // The tutorial's guided taps get longer to settle.
    const bool guiding = g_guideManager && !g_guideManager->isFinished();
    if (g_sceneManager) g_sceneManager->showTouchSwallowLayer(guiding ? kGuideSwallowSeconds : kSwallowSeconds);

    // The header and both styles are chosen the same way: the request's text, then the row's, then
    // the default. An empty header in the request therefore removes the header even if the row
    // names one.
    const std::string header = stringOr(request, "header", stringOr(*record, "header", ""));
    const std::string headerStyle = stringOr(request, "headerStyle", stringOr(*record, "headerStyle", "show"));
    const std::string footerStyle = stringOr(request, "footerStyle", stringOr(*record, "footerStyle", "show"));

    // Emptied before the new view is made, so a background that the view's maker adds through
    // putBackground is not wiped. The battle layer is left out on purpose of this clearing, since
    // its fight goes on.
    _bgLayer->removeAllChildren();
    _contentLayer->removeAllChildren();
    _topLayer->removeAllChildren();
    // Must be read before _curContent takes the new name on the next line.
    const bool leftBattle = _curContent == BATTLE_VIEW;
    _curContent = view;
    // The view's id stands before its music starts: the city's music follows the view shown.
    if (g_sceneManager && record->contains("id")) g_sceneManager->setCurrentViewID(record->value("id", 0));
    // Back from the idle battle the city's own music plays again.
    if (leftBattle && g_audioManager) g_audioManager->preloadMusic("", false);

    // Stays null for the battle tab, which showBattleView attaches itself, so the receive step
    // further down passes that tab by.
    std::shared_ptr<platform::Node> created;
    if (view == BATTLE_VIEW) {
        showBattleView();
    } else {
        _battleLayer->setVisible(false);
        created = createView(view, folder);
        _mainView.reset();
        if (created) {
            created->setName(view);
            if (view == "MainView") {
                // The main view goes into the background layer instead of the content layer.
                // _mainView remembers it so that red point events can reach it, and is reset on
                // each change to another view.
                _bgLayer->addChild(created);
                _mainView = created;
            } else {
                _contentLayer->addChild(created);
            }
        }
    }

    setHeader(header, headerStyle, HEADER_ZORDER);
    setFooter(footerStyle);

    // Data is handed over only after the view is in the scene and its header and footer are set,
    // so a receiver can work with the finished screen.
    if (created && !data.is_null()) {
        auto it = viewTable().find(viewKey(folder, view));
        if (it != viewTable().end() && it->second.receive) it->second.receive(*created, data);
    }
    // The offline reward waits for the battle tab.
    if (view == BATTLE_VIEW && g_handUpManager) g_handUpManager->checkShowOfflineRewardTip();
    // Sent last, when the new view stands complete. Refused requests, dialogs and a repeated
    // opening of the shown view return earlier and do not send it for themselves.
    if (g_gameContext)
        g_gameContext->dispatchEvt({{"name", CITY_MSG::NEW_CHANGE_VIEW}, {"param", {{"view", view}}}});
}

// The holder is found by name and emptied, so a second call replaces the picture instead of
// stacking another. It sits at -1, beneath the layer's other content, and goes when a view change
// clears the layer.
void CityScene::showClipBg(const std::string& image, bool framed) {
    if (!_bgLayer) return;
    auto holder = _bgLayer->getChildByName(CLIP_BG);
    if (!holder) {
        holder = platform::Node::create();
        holder->setName(CLIP_BG);
        _bgLayer->addChild(holder, -1);
    }
    holder->removeAllChildren();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto picture = platform::Sprite::create(image);
    picture->setAnchorPoint(platform::Vec2(0, 0));
    picture->setPosition(0, -40 - sub);
    holder->addChild(picture, -1);
    if (!framed) return;
    auto window = platform::DrawNode::create();
    // The window grows downwards only. Its bottom is at 115 - sub and its height is 708 + sub, so
    // the top stays at 823: with sub 50 it runs from 65 to 823, with sub 0 from 115 to 823.
    window->drawSolidRect(platform::Vec2(0, 0), platform::Vec2(640, 708 + sub), platform::Color4F(1, 1, 1, 1));
    auto clip = platform::ClippingNode::create(window);
    clip->setAlphaThreshold(0.2f);
    // Inverted, the clip draws the frame only outside the rectangle, which leaves an opening where
    // the picture behind shows through.
    clip->setInverted(true);
    clip->setPosition(0, 115 - sub);
    auto frame = platform::Sprite::create(CLIP_FRAME_IMAGE);
    frame->setAnchorPoint(platform::Vec2(0, 0));
    // The frame picture stands at the layer's origin; the clip sits higher.
    frame->setPosition(0, -(115 - sub));
    clip->addChild(frame);
    holder->addChild(clip);
}

void CityScene::showBattleView() {
    // True on the first visit, and again later if no view could be made. The battle is started
    // before its view is created because the view shows the battle the manager has prepared. Later
    // visits only make the layer visible again.
    if (_battleLayer->getChildrenCount() == 0) {
        if (g_battleManager)
            g_battleManager->battleStart(BattleAuto,
                                         g_levelManager ? g_levelManager->getCurBarrierForBattle() : Json::object());
        if (auto battle = createView(BATTLE_VIEW, "battle")) {
            battle->setName(BATTLE_VIEW);
            _battleLayer->addChild(battle);
        }
        // Set only when the battle is first built. Doing it on each visit would overwrite a Found
        // status reached while the tab was hidden, and the waiting wave would not enter.
        if (g_handUpManager) g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Finding);
    }
    _battleLayer->setVisible(true);
    _mainView.reset();
    // An enemy wave found while the tab was away enters now that the battle shows again.
    if (g_handUpManager && g_gameContext &&
        g_handUpManager->getHandupBarrierStatus() == Handup_BarrierStatus::Found)
        g_gameContext->dispatchEvt({{"name", BATTLE_MSG::ENEMY_ENTRANCE_EVT}});
    // Runs on every showing, not just the first, because onChangeView switches back to the city's
    // music when the tab is left.
    if (g_audioManager) {
        const Json background = g_battleManager ? g_battleManager->getBattleBGData(1) : Json();
        g_audioManager->preloadMusic(JsonField::textOr(background, "music", ""), false);
    }
}

// The header is rebuilt on each view change, even when the name stays the same. A style of "hide"
// or an empty name leaves the city without one.
void CityScene::setHeader(const std::string& headerName, const std::string& headerStyle, int zOrder) {
    if (auto old = getChildByTag(HEAD_LAYER_TAG)) removeChild(old);
    _head.reset();
    if (headerStyle == "hide" || headerName.empty()) return;
    // Only "header" has a maker of its own. Every other name is looked up as "header1", and that
    // maker receives the name actually asked for, so it can tell the variants apart.
    auto it = frameTable().find(headerName == "header" ? "header" : "header1");
    auto node = it != frameTable().end() && it->second ? it->second(headerName) : platform::Node::create();
    if (!node) return;
    node->setTag(HEAD_LAYER_TAG);
    // The zOrder argument counts only for names other than "header", and 0 stands for the default.
    addChild(node, headerName == "header" ? HEADER_ZORDER : (zOrder ? zOrder : HEADER_ZORDER));
    _head = node;
    if (headerStyle == "in") {
        // The resting place is read before the node is moved up, because the slide has to end
        // exactly there.
        const platform::Vec2 rest = node->getPosition();
        node->stopAllActions();
        node->setPosition(platform::Vec2(rest.x, rest.y + kHeaderSlide));
        node->runAction(platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
    }
}

// The footer is kept across view changes, unlike the header. If one is present, "in" and "show"
// leave it as it is, so it does not slide in again with each view.
void CityScene::setFooter(const std::string& footerStyle) {
    auto present = _foot.lock();
    if (present) {
        if (footerStyle == "out") {
            // Forgotten before the slide ends, so a footer asked for meanwhile is made new instead
            // of the leaving one being taken for present. The scene holds the old node until
            // RemoveSelf takes it out.
            _foot.reset();
            present->runAction(platform::Sequence::create(
                {platform::EaseBackIn::create(platform::MoveBy::create(kSlideSeconds, platform::Vec2(0, -kFooterSlide))),
                 platform::RemoveSelf::create()}));
        } else if (footerStyle == "hide") {
            _foot.reset();
            removeChild(present);
        }
        return;
    }
    if (footerStyle != "in" && footerStyle != "show") return;
    auto it = frameTable().find(FOOTER);
    auto node = it != frameTable().end() && it->second ? it->second(FOOTER) : platform::Node::create();
    if (!node) return;
    addChild(node, FOOTER_ZORDER);
    _foot = node;
    if (footerStyle == "in") {
        const platform::Vec2 rest = node->getPosition();
        node->setPosition(platform::Vec2(rest.x, rest.y - kFooterSlide));
        node->runAction(platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
    }
}

// Anything but an object clears the record. Keys besides folder, view and data are moved into data
// and win over equal names there: {"view": "A", "tab": 2, "data": {"tab": 1, "id": 5}} is kept
// with data {"tab": 2, "id": 5}.
void CityScene::recordPrevLayerInfo(const Json& info) {
    if (!info.is_object()) {
        *_prevLayer = Json();
        return;
    }
    Json record = {{"folder", info.value("folder", Json())},
                   {"view", info.value("view", Json())},
                   {"data", info.contains("data") && info["data"].is_object() ? info["data"] : Json::object()}};
    for (auto it = info.begin(); it != info.end(); ++it)
        if (it.key() != "folder" && it.key() != "view" && it.key() != "data") record["data"][it.key()] = it.value();
    *_prevLayer = std::move(record);
}

// Returns a copy, null when nothing is recorded. A null record is not passed to the scene manager,
// so it does not replace what was recorded there before.
Json CityScene::getPrevLayerInfo(bool alsoRecordLast) const {
    if (alsoRecordLast && g_sceneManager && !_prevLayer->is_null()) g_sceneManager->recordLastLayerInfo(*_prevLayer);
    return *_prevLayer;
}
