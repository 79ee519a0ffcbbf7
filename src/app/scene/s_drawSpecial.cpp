/*
 * Drives the full-card reveal: init() arranges the widgets and blocks touches briefly,
 * setDropData() fills in the pet, and a tap moves the card and hands control back. The opener
 * passes itself through setNormalScene() or setTenScene(), and setRunToPos() selects the ten-draw
 * flight. onTap() leads to finish(), which resumes whichever opener is still alive and then
 * removes the view. Openers are held weakly, so one that has gone is simply skipped.
 */
#include "app/scene/s_drawSpecial.h"

#include <nlohmann/json.hpp>

#include "app/common/c_nameTitle.h"
#include "app/common/c_petTypes.h"
#include "app/scene/s_drawTen.h"
#include "app/scene/s_newPetShow.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<s_drawSpecial>(s_drawSpecial::NAME);
    return true;
}();

// The quality words of the special qualities 0 to 3.
constexpr int kQualityWord[] = {112034, 101047, 101048, 101049};
}  // namespace

// dropData points to a Json from the start, so setDropData() can assign through it without a null
// check.
s_drawSpecial::s_drawSpecial() : dropData(std::make_unique<Json>()) {}
s_drawSpecial::~s_drawSpecial() = default;

void s_drawSpecial::init() {
    // The block outlasts the stamp animation: 0.3 s of delay plus 0.05 s of movement end at 0.35
    // s, before touches return at 0.5 s.
    _touch.off(kTouchOffSeconds);
    const platform::Color4B black(0, 0, 0, 255);
    if (auto hint = getUI("clickContinueNode"))
        hint->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::FadeOut::create(1), platform::FadeIn::create(1)})));
    if (auto t = part<platform::ui::Text>("Text_6_3")) {
        t->setString(texts::get(112033));
        t->enableOutline(black, 2);
    }
    if (auto t = part<platform::ui::Text>("getTypedLabel")) t->enableOutline(black, 2);
    for (const char* name : {"nameTitleNode", "petTypeNode"})
        if (auto n = getUI(name)) n->setLocalZOrder(10);
    // The type badge is bound like every host's, but this reveal keeps it hidden: the
    // banner already shows the pet's type icon.
    getUIAs<c_petTypes>("petTypeNode", "c_petTypes");
    if (auto type = getUI("petTypeNode")) type->setVisible(false);
    const auto screen = platform::Director::getInstance().getVisibleSize();
    if (auto panel = getUI("Panel_2"))
        panel->setPosition({screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), screen.height / 2});
    // The texts come down on the card like a stamp.
    for (const char* name : {"clickContinueNode", "nameTitleNode", "Text_6_3", "getTypedLabel"}) {
        auto n = getUI(name);
        if (!n) continue;
        // The layout position is read before the text is displaced, because it is the target the
        // stamp returns to.
        const auto place = n->getPosition();
        // The side depends on the text's world height: one above the middle starts 100 units
        // higher, one below it 100 units lower, so both come in towards the centre.
        const float away = n->convertToWorldSpace({0, 0}).y > screen.height / 2 ? 100.0f : -100.0f;
        n->setPosition({place.x, place.y + away});
        n->setScale(2.5f);
        n->setVisible(false);
        n->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kStampDelay), platform::Show::create(),
             platform::Spawn::create({platform::MoveTo::create(kStampMove, place), platform::ScaleTo::create(kStampMove, 1)})}));
    }
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) {
        root->setTouchEnabled(true);
        root->setSwallowTouches(true);
        root->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType e) {
            if (e == platform::ui::Widget::TouchEventType::ENDED) onTap();
        }));
    }
}

void s_drawSpecial::onNodeEnter(platform::Node&) {
    if (g_guideManager)
        if (auto n = self()) g_guideManager->register_(GUIDE_NAME, n);
}

void s_drawSpecial::onNodeExit(platform::Node& node) {
    // Leaving within the first half second must not keep the scene's touches off; after the
    // timeout this call changes nothing.
    _touch.on();
    if (g_guideManager) g_guideManager->unregister(GUIDE_NAME);
    c_Base::onNodeExit(node);
}

void s_drawSpecial::setRunToPos(float x, float y) {
    _isTen = true;
    _runToX = x;
    _runToY = y;
}

void s_drawSpecial::setDropData(const Json& drop, int mode) {
    *dropData = drop;
    types = mode;
    // Without a pet manager the pet stays null, and setPetData() then works from its defaults.
    auto pet = g_petManager ? g_petManager->createPetByTypeID(JsonField::wholeOr(drop, "objectID", 0)) : nullptr;
    setPetData(pet);
}

void s_drawSpecial::setPetData(const std::shared_ptr<Pet>& pet) {
    // An empty object stands in for a missing pet or base row, so the reads below yield an empty
    // name, quality 4 and deviation 1.
    const Json empty = Json::object();
    const Json& row = pet && pet->getBase() ? *pet->getBase() : empty;
    if (auto panel = getUI("Panel_2")) {
        if (auto light = getAnim("scene", "eft_ui_207")) {
            light->setPosition({panel->getContentSize().width / 2, panel->getContentSize().height / 2});
            panel->addChild(light, -1);
        }
    }
    const int quality = static_cast<int>(JsonField::wholeOr(row, "quality", 4));
    if (auto* banner = getUIAs<c_nameTitle>("nameTitleNode", c_nameTitle::NAME))
        banner->setTitle(JsonField::textOr(row, "name", ""), quality, std::nullopt, true,
                         std::to_string(JsonField::wholeOr(row, "deviation", 1)));
    if (auto card = part<platform::ui::ImageView>("petSprite"))
        card->loadTexture("pet/comCard/" + JsonField::textOr(row, "code1", "") + "_c.png");
    if (auto word = part<platform::ui::Text>("getTypedLabel")) {
        // Only qualities 0 to 3 index the table: quality 2 shows text 101048, while 4, the default
        // for a missing value, leaves the label empty instead of reading past the array.
        word->setString(quality >= 0 && quality <= 3 && g_clientDB ? g_clientDB->getTextByID(kQualityWord[quality])
                                                                   : std::string());
        const auto c = UIHelper::getLabelColorByQuality(quality);
        word->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
}

void s_drawSpecial::onTap() {
    if (_tapped) return;
    // This gate comes before _tapped is set, so a tap that fails here changes nothing and a later
    // one can still end the reveal.
    if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer()) return;
    _tapped = true;
    if (g_guideManager) g_guideManager->nextStep();
    if (auto root = std::dynamic_pointer_cast<platform::ui::Widget>(node())) root->setTouchEnabled(false);
    if (auto special = getUI("Panel_special")) special->setVisible(false);
    auto card = getUI("Panel_2");
    const auto screen = platform::Director::getInstance().getVisibleSize();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto done = platform::CallFunc::create(whileAlive([this] { finish(); }));
    // With no card to move, the hand-over happens at once; otherwise a waiting ten-draw would
    // never get its continueNext() for this drop.
    if (!card) {
        finish();
        return;
    }
    // In a ten-draw the card shrinks to 0.4 on its way to the slot. Otherwise it overshoots and
    // settles back: with sub at 100 it goes to height 550, then 530. Either way finish() runs
    // last, after the movement.
    if (_isTen)
        card->runAction(platform::Sequence::create(
            {platform::Spawn::create({platform::MoveTo::create(0.2f, {_runToX, _runToY}), platform::ScaleTo::create(0.2f, 0.4f)}),
             done}));
    else
        card->runAction(platform::Sequence::create({platform::MoveTo::create(0.2f, {screen.width / 2, 450 + sub}),
                                                    platform::MoveTo::create(0.05f, {screen.width / 2, 430 + sub}),
                                                    done}));
}

void s_drawSpecial::finish() {
    // The local reference keeps this view alive while the opener's code runs, up to the removal at
    // the end.
    auto keep = self();
    if (auto single = _preScene.lock())
        if (auto* screen = c_Base::viewOf<s_newPetShow>(single.get())) screen->showBase();
    if (auto ten = _temScene.lock())
        if (auto* screen = c_Base::viewOf<s_drawTen>(ten.get())) screen->continueNext();
    if (keep) keep->removeFromParent();
}
