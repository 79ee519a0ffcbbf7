/*
 * Reveals one drop and then offers another draw or closing. setData() stores the drop and mode and
 * plays an effect, after which onEffectEnd() fills in the card and the price. A special pet
 * outside PLAIN_MODE first gets s_drawSpecial, which calls showBase() when it is tapped away;
 * otherwise showBase() follows directly. The buttons pass the player's choice to the l_CallTip
 * behind _delegate before this view is removed. Touches are off from init() until the effect ends,
 * the timeout passes or the node leaves.
 */
#include "app/scene/s_newPetShow.h"

#include <nlohmann/json.hpp>

#include "app/common/c_drawCoin.h"
#include "app/common/c_nameTitle.h"
#include "app/components/RichLabel.h"
#include "app/layer/l_CallTip.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/scene/s_drawSpecial.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<s_newPetShow>(s_newPetShow::NAME);
    // A reply that reveals a pet shows the view and hands it the drop and the mode here.
    TipManager::setOpener(s_newPetShow::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // The target has to be a node bound to this class; with anything else the opener reports
        // failure by returning null.
        auto* view = args.target ? c_Base::viewOf<s_newPetShow>(args.target.get()) : nullptr;
        if (!view) return nullptr;
        // A reply without a mode falls back to PLAIN_MODE, which shows no draw-again panel and
        // closes on a tap.
        view->setData(args.arg("drop"), static_cast<int>(JsonField::wholeOr(*args.data, "mode", s_newPetShow::PLAIN_MODE)));
        return args.target;
    });
    return true;
}();

// A missing database or entry counts as 0, so a price read this way appears as x0.
int64_t control(const char* name) { return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0; }

// Splits a configured value at semicolons: "280;260" gives "280" and "260". The list may be
// shorter than expected, so callers compare their index with its size.
std::vector<std::string> controlList(const char* name) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    return UIHelper::cutText(row ? JsonField::textOr(*row, "value", "") : std::string(), ';')
        .value_or(std::vector<std::string>{});
}

}  // namespace

s_newPetShow::s_newPetShow() : dropData(std::make_unique<Json>()) {}
s_newPetShow::~s_newPetShow() = default;

// Turns a drop into the pet's configuration row. A soul stone's ID is first converted to its pet's
// ID, because the lookup is in the pet table. An unknown ID gives an empty object rather than
// null, so readers fall back to their own defaults.
Json s_newPetShow::rowOfDrop(const Json& drop) {
    int64_t id = JsonField::wholeOr(drop, "objectID", 0);
    if (UIHelper::getClientTypeByTypeID(id) == T_SPIRITE) id = UIHelper::convertStoneIDToPetID(id);
    auto row = g_clientDB ? g_clientDB->getBaseVoById("pet", id) : std::nullopt;
    return row ? *row : Json::object();
}

// A row without a quality counts as SPECIAL_BELOW itself and so is not special; lower numbers mean
// rarer pets here.
bool s_newPetShow::isSpecial(const Json& row) { return JsonField::wholeOr(row, "quality", SPECIAL_BELOW) < SPECIAL_BELOW; }

void s_newPetShow::init() {
    _touch.off(kTouchTimeout);
    auto button = [this](const char* name) { return part<platform::ui::Button>(name); };
    if (auto left = button("Button_left")) {
        left->setTitleText(texts::get(112035));
        left->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onButtonAgain(); }));
    }
    // Both names get the same text and handler, and a name the layout lacks is skipped.
    for (const char* name : {"Button_right", "Button_close"})
        if (auto right = button(name)) {
            right->setTitleText(texts::get(112029));
            right->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onButtonClose(); }));
        }
    if (auto info = button("Button_info")) {
        info->setPressedActionEnabled(true);
        info->setZoomScale(-0.05f);
        info->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDetailInfoClicked(); }));
    }
    if (auto diamond = part<platform::ui::Text>("diamondLabel")) diamond->setString(std::to_string(control("draw_medium_diamond_expend")));
    // The plain label is emptied and a rich label takes over its position and z-order. The name
    // "nameRich" matters, since showCostCoin() finds the label by it.
    if (auto old = getUI("nameLabel_1_34"); old && old->getParent()) {
        platform::ui::setNodeText(*old, "");
        RichLabel::Params params;
        params.fontSize = 24;
        params.outline = false;
        auto rich = RichLabel::create(params);
        rich->setName("nameRich");
        rich->setPosition(old->getPosition());
        old->getParent()->addChild(rich, old->getLocalZOrder());
    }
    // Both panels stay hidden through the effect; showBase() later brings in Panel_normal for the
    // draw modes.
    for (const char* name : {"Panel_normal", "Panel_useMax"})
        if (auto n = getUI(name)) n->setVisible(false);
    if (auto useMax = part<platform::ui::Text>("Text_useMax")) useMax->setString(texts::get(112036));
    if (auto hint = getUI("ProjectNode_1")) {
        if (auto bg = platform::ui::findPart<platform::Node>(hint, "bg", getClassName()))
            bg->runAction(platform::RepeatForever::create(
                platform::Sequence::create({platform::FadeOut::create(1), platform::FadeIn::create(1)})));
        hint->setPositionY(hint->getPositionY() - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2);
    }
    // Read once here for showCostCoin(), so init() has to run before setData() for mode 3 to show
    // a price.
    _seniorDiamondExpendList = controlList("draw_senior_diamond_expend");
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) {
        root->setTouchEnabled(true);
        root->setSwallowTouches(true);
        root->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType e) {
            // A tap on the background closes the view only after showBase() has set _close, which
            // it does in PLAIN_MODE. In the draw modes the player has to use a button.
            if (e != platform::ui::Widget::TouchEventType::ENDED || !_close) return;
            if (auto* view = c_Base::of(self().get())) view->hide();
        }));
    }
}

void s_newPetShow::onNodeEnter(platform::Node&) {
    // The guide refers to the close button by a fixed name, so onNodeExit() has to withdraw it
    // when the view leaves.
    if (g_guideManager)
        if (auto close = getUI("Button_right")) g_guideManager->register_(GUIDE_CLOSE, close);
}

void s_newPetShow::onNodeExit(platform::Node& node) {
    // A screen that leaves before its effect ended gives the touches back.
    _touch.on();
    if (g_guideManager) g_guideManager->unregister(GUIDE_CLOSE);
    c_Base::onNodeExit(node);
}

void s_newPetShow::setData(const Json& drop, int mode) {
    *dropData = drop;
    types = mode;
    // The name and card panels are hidden so that the pet is not visible before the effect has
    // played.
    for (const char* name : {"Panel_name", "Panel_1"})
        if (auto n = getUI(name)) n->setVisible(false);
    const auto screen = platform::Director::getInstance().getVisibleSize();
    if (auto panel = getUI("Panel_1")) panel->setPositionY(screen.height / 2);
    const Json row = rowOfDrop(drop);
    if (g_audioManager) {
        const std::string dubbing = JsonField::textOr(row, "dubbing", "");
        // The voice clip starts together with the effect, and a row without one stays silent. A
        // dubbing value of "a01" plays audio/pet/a01.mp3.
        if (!dubbing.empty()) g_audioManager->playEffect("audio/pet/" + dubbing + ".mp3");
    }
    auto effect = getAnim("scene", "eft_ui_29", "", true, whileAlive([this] { onEffectEnd(); }));
    auto holder = self();
    if (!effect || !holder) {
        // Without its effect the reveal goes on at once.
        onEffectEnd();
        return;
    }
    effect->setPosition({screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X),
                         500 + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)});
    effect->setScale(1.25f);
    holder->addChild(effect, 1000);
}

void s_newPetShow::onEffectEnd() {
    // Touches come back before the special reveal can open. That view switches them off for its
    // own first half second, and a later on() from here would undo its block on the same scene.
    _touch.on();
    const Json row = rowOfDrop(*dropData);
    if (auto panel = getUI("Panel_1")) panel->setVisible(true);
    if (auto card = part<platform::ui::ImageView>("petSprite"))
        card->loadTexture("pet/comCard/" + JsonField::textOr(row, "code1", "") + "_c.png");
    // The defaults for an empty row match those of the other reveal views: no name, quality 4 and
    // deviation 1.
    if (auto* banner = getUIAs<c_nameTitle>("nameTitle", c_nameTitle::NAME))
        banner->setTitle(JsonField::textOr(row, "name", ""), static_cast<int>(JsonField::wholeOr(row, "quality", 4)),
                         std::nullopt, true, std::to_string(JsonField::wholeOr(row, "deviation", 1)));
    setRateLine();
    showCostCoin(types);
    if (isSpecial(row) && types != PLAIN_MODE) {
        _isShowSpecial = true;
        if (g_audioManager) g_audioManager->playEffectByConfig("CALL_SUC_HIGH_SOUND");
        // The panel has just been filled and shown; it is hidden again so that only the special
        // reveal is seen, and showBase() brings it back.
        if (auto panel = getUI("Panel_1")) panel->setVisible(false);
        auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
        auto special = tips && g_sceneManager ? g_sceneManager->showCCSView(s_drawSpecial::NAME, tips, true, true, true)
                                              : nullptr;
        auto* reveal = special ? c_Base::viewOf<s_drawSpecial>(special.get()) : nullptr;
        // If the special view cannot be opened, nothing would call showBase() later, so the normal
        // result appears at once.
        if (!reveal) {
            showBase();
            return;
        }
        reveal->setDropData(*dropData, types);
        // Handing over this view is what lets the reveal call showBase() at its end. No
        // setRunToPos() is made, so its card settles at mid-screen instead of flying to a slot.
        reveal->setNormalScene(self());
        special->setOpacity(0);
        special->runAction(platform::FadeIn::create(0.5f));
        return;
    }
    if (g_audioManager) g_audioManager->playEffectByConfig("CALL_SUC_SOUND");
    showBase();
}

void s_newPetShow::setRateLine() {
    // Only mode 3 has a drop-rate line.
    if (types != 3) return;
    auto normal = getUI("Panel_normal");
    if (!normal) return;
    const auto rates = controlList("draw_senior_drop_rate");
    // The rates repeat in a cycle of 15 draws: a seniorCount of 17 gives position 2, the third
    // entry. An entry that is missing or not a number counts as rate 0.
    const int64_t i = JsonField::wholeOr(g_selfModel ? g_selfModel->getDrawDB() : Json::object(), "seniorCount", 0) % 15;
    const double rate =
        i < static_cast<int64_t>(rates.size()) ? JsonField::numberFromText(rates[i]).value_or(0) : 0;
    RichLabel::Params params;
    params.fontSize = 24;
    params.outline = true;
    auto line = RichLabel::create(params);
    line->setName("rateLine");
    // Rate 0 selects a text of its own, without a number in it.
    line->setLabelString(rate == 0 ? texts::get(112009) : (texts::get(112010, rate)));
    // Centres the line on x = 320: a label 200 wide starts at 220.
    line->setPosition({320 - line->getLabelSize().width / 2, 264});
    normal->addChild(line);
}

// Works out price, picture and owned amount for the mode, then writes them to whichever widgets
// exist. A mode other than 1, 2 or 3 leaves the price at x0 and keeps the layout's picture.
void s_newPetShow::showCostCoin(int mode) {
    auto amount = part<platform::ui::Text>("diamondLabel");
    auto icon = part<platform::ui::ImageView>("costIcon");
    auto explain = part<platform::ui::Text>("diamondExplain");
    const Json& record = g_selfModel ? g_selfModel->getDrawDB() : Json::object();
    int64_t price = 0, owned = 0;
    std::string image;
    float scale = 1;
    const int64_t diamonds = g_selfModel ? g_selfModel->getDiamond() : 0;
    if (mode == 1) {
        price = 1;
        image = l_CallTip::JUNIOR_TICKET_IMAGE;
        scale = 0.5f;
        owned = c_drawCoin::ticketCount(ITEM_JUNIOR_CALL);
    } else if (mode == 2) {
        const int64_t medium = c_drawCoin::ticketCount(ITEM_MEDIUM_CALL);
        // Tickets go before diamonds: with 3 medium tickets the line shows x1 and 3 owned, with
        // none the configured diamond price and the player's diamonds.
        if (medium > 0) {
            price = 1;
            image = l_CallTip::MEDIUM_TICKET_IMAGE;
            scale = 0.5f;
            owned = medium;
        } else {
            price = control("draw_medium_diamond_expend");
            image = l_CallTip::DIAMOND_IMAGE;
            owned = diamonds;
        }
        if (auto rich = part<RichLabel>("nameRich"))
            rich->setLabelString(texts::get(112037, g_selfModel ? g_selfModel->getDrawBestSpritesNeedTimes() : 10));
    } else if (mode == 3) {
        // Same cycle position as in setRateLine(), so price and rate describe the same draw: a
        // count of 16 picks the second price. A list that is too short gives 0.
        const int64_t i = JsonField::wholeOr(record, "seniorCount", 0) % 15;
        price = i < static_cast<int64_t>(_seniorDiamondExpendList.size())
                    ? JsonField::wholeFromText(_seniorDiamondExpendList[i]).value_or(0)
                    : 0;
        image = l_CallTip::DIAMOND_IMAGE;
        owned = diamonds;
    }
    if (amount) amount->setString("x" + std::to_string(price));
    if (icon) {
        if (!image.empty()) icon->loadTexture(image);
        icon->setScale(scale);
    }
    if (explain) explain->setString(texts::get(112038, owned));
}

// Reached from onEffectEnd() or, after a special reveal, from s_drawSpecial::finish(); the panel
// may be hidden by then, so it is shown first.
void s_newPetShow::showBase() {
    if (auto panel = getUI("Panel_1")) panel->setVisible(true);
    auto normal = getUI("Panel_normal");
    auto hint = getUI("ProjectNode_1");
    if (types == PLAIN_MODE) {
        for (const char* name : {"Panel_normal", "Panel_useMax", "Panel_name"})
            if (auto n = getUI(name)) n->setVisible(false);
        if (hint) hint->setVisible(true);
        // From here on the root's touch handler accepts a tap as closing.
        _close = true;
        return;
    }
    if (types == 2)
        if (auto name = getUI("Panel_name")) name->setVisible(true);
    if (normal) {
        // In mode 3 the panel starts at -263 and slides up into place; in the other modes it
        // starts from its current height. Both end at (0, 0) after 0.2 s.
        normal->setPosition({0, types == 3 ? -263.0f : normal->getPositionY()});
        normal->setVisible(true);
        normal->runAction(platform::MoveTo::create(0.2f, {0, 0}));
    }
    if (hint) hint->setVisible(false);
}

void s_newPetShow::onButtonAgain() {
    // The reference keeps this view alive while the popup starts the next draw; the view is
    // removed last. If the popup has gone, the button just closes the view.
    auto keep = self();
    if (auto popup = _delegate.lock())
        if (auto* tip = c_Base::viewOf<l_CallTip>(popup.get())) tip->onceAgain();
    if (keep) keep->removeFromParent();
}

void s_newPetShow::onButtonClose() {
    // If the touch-swallowing layer cannot be shown, the click is dropped before the guide
    // advances, so a guide step is not used up by a click that closes nothing.
    if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    auto keep = self();
    if (auto popup = _delegate.lock())
        if (auto* tip = c_Base::viewOf<l_CallTip>(popup.get())) tip->onButtonClose();
    if (keep) keep->removeFromParent();
}

void s_newPetShow::onDetailInfoClicked() {
    // A second click while the browser is on screen does nothing. One that is hidden or no longer
    // running does not count, so a new one can open.
    if (auto open = _infoLayer.lock(); open && open->isRunning() && open->isVisible()) return;
    if (!g_sceneManager || !g_petManager) return;
    // A pet drop shows the new pet; any other drop a fresh record of its kind (a soul
    // stone's pet), so the button never shows nothing.
    auto pet = g_petManager->getPetByID(dropData->value("petID", Json()));
    if (!pet) pet = g_petManager->createPetByTypeID(JsonField::wholeOr(rowOfDrop(*dropData), "ID", 0));
    auto holder = self();
    auto browser = holder ? g_sceneManager->showCCSView(TipManager::DETAIL_BROWSER, holder) : nullptr;
    if (!browser) return;
    if (auto* detail = c_Base::viewOf<l_DetailedInfo>(browser.get())) detail->initWithData(pet, 2);
    // Kept only after a successful opening, and read back through lock(), so a destroyed browser
    // does not block the next click.
    _infoLayer = browser;
}
