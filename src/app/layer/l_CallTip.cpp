/*
 * Shows the junior draw (kind 1) or the medium draw (any other kind) and hands the player's choice
 * to a callback. init prepares the layout once; setType then stores the kind and runs updateUI,
 * which reads the draw record and ticket counts, picks one of three payment states and sets
 * buttons, prices and owned amount from it. The first update also builds the pet carousel, which
 * runs on a scheduler registration until the node exits. The frame, label, button and carousel
 * helpers also serve l_CallTipTwo.
 */
#include "app/layer/l_CallTip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/common/c_callTipPet.h"
#include "app/common/c_drawCoin.h"
#include "app/components/RichLabel.h"
#include "app/layer/CallTipDelegate.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// A missing configuration and a missing entry both read as 0, so a price shows as 0 and the junior
// free allowance as none.
int64_t control(const char* name) { return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0; }

const Json& drawDB() {
    // The function returns a reference, so the fallback has to outlive the call; hence the static.
    static const Json empty = Json::object();
    return g_selfModel ? g_selfModel->getDrawDB() : empty;
}

// This helper and the two below skip a node the layout does not have, so callers need not test for
// it.
void setShown(const platform::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

void setIcon(const c_Base& view, const std::string& name, const std::string& image, float scale) {
    auto icon = view.part<platform::ui::ImageView>(name);
    if (!icon) return;
    icon->loadTexture(image);
    icon->setScale(scale);
}

void setText(const c_Base& view, const std::string& name, const std::string& value) {
    if (auto l = view.part<platform::ui::Text>(name)) l->setString(value);
}

}  // namespace

// The value starts as the number 0 because setType assigns through the pointer without testing it.
l_CallTip::l_CallTip() : time(std::make_unique<Json>(0)) {}

// The rich label takes over the old one's parent, position and z order. The old label stays in the
// tree, so its name still finds the hidden one; text must go to the "_rich" name. Returns null
// when the label is missing or has no parent.
std::shared_ptr<RichLabel> l_CallTip::replaceLabel(const std::string& name, float width, bool outline) {
    auto old = getUI(name);
    if (!old || !old->getParent()) return nullptr;
    platform::ui::setNodeText(*old, "");
    RichLabel::Params params;
    params.fontSize = 20;
    params.outline = outline;
    if (width > 0) params.dimensions = platform::Size(width, 0);
    auto rich = RichLabel::create(params);
    rich->setName(name + "_rich");
    rich->setPosition(old->getPosition());
    old->getParent()->addChild(rich, old->getLocalZOrder());
    old->setVisible(false);
    return rich;
}

void l_CallTip::initFrame(const std::string& borderName) {
    if (auto* border = getUIAs<c_Border::Big>(borderName, "c_Border.Big")) {
        border->runInit();
        border->setCloseListener(whileAlive([this] { onButtonClose(); }));
    }
    for (const char* name : {"Image_12", "Panel_name"})
        if (auto n = getUI(name)) n->setLocalZOrder(10);
}

std::shared_ptr<platform::ui::Button> l_CallTip::titledButton(const std::string& name, int textId) {
    auto button = part<platform::ui::Button>(name);
    if (!button) return nullptr;
    button->setTitleText(texts::get(textId));
    if (auto* t = button->getTitleRenderer()) t->enableOutline({0, 0, 0, 255}, 2);
    return button;
}
l_CallTip::~l_CallTip() = default;

size_t l_CallTip::previewCount() const { return petList.size(); }

// A free draw comes before tickets: (1, 5) gives 1, (0, 5) gives 2 and (0, 0) gives 3.
int l_CallTip::getShowTypes(int free, int64_t count) { return free == 1 ? 1 : count > 0 ? 2 : 3; }

int64_t l_CallTip::mediumTenPrice(int64_t mediumTickets) {
    if (mediumTickets >= 10) return 0;
    const int64_t price = control("draw_medium_ten_diamond_expend");
    if (mediumTickets > 0) return price;
    // The rebate applies only when no medium ticket is owned, and is 1 without an activity
    // manager. A price of 999 at a rebate of 0.5 is 499.5, and floor(499.5 + 0.5) gives 500.
    const double rebate = g_activityManager ? g_activityManager->getCallRebate() : 1;
    return static_cast<int64_t>(std::floor(static_cast<double>(price) * rebate + 0.5));
}

// Has to run before setType: updateUI looks up the rich labels created here and reads the free
// allowance stored at the end. Without them the explanations stay blank and no junior draw counts
// as free.
void l_CallTip::init() {
    initFrame("ProjectNode_2");
    replaceLabel("nameLabel_1", 640, false);
    replaceLabel("Text_10", 520, true);
    if (auto left = titledButton("Button_left", 112043)) {
        left->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            // The draw goes ahead only if the touch-swallowing layer could be shown; otherwise the
            // tap does nothing and the guide stays on its step. The guide moves on before the
            // callback runs.
            if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_guideManager) g_guideManager->nextStep();
            onClick(0);
        }));
        if (g_guideManager) g_guideManager->register_(GUIDE_CALL_BUTTON, left);
    }
    if (auto right = titledButton("Button_right", 112044)) {
        right->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClick(1); }));
        // The ten-draw starts disabled and is switched on by showButtonByType, once tickets are
        // owned or the diamonds suffice.
        right->setEnabled(false);
        right->setBright(false);
    }
    if (auto free = part<platform::ui::Text>("freeLabel")) {
        free->setString(texts::get(112005));
        free->setVisible(false);
    }
    setIcon(*this, "iconPill", MEDIUM_TICKET_IMAGE, 1);
    setText(*this, "Text_23", " " + texts::get(112041) + " ");
    setShown(getUI("imgPillBg"), false);
    _juniorFreeCount = control("draw_junior_free_time");
}

void l_CallTip::setType(int kind, const Json& t) {
    centreOnScreen();
    types = kind;
    *time = t;
    updateUI(kind, t);
}

// Can run again on an open popup: labels, prices and buttons are set anew, while the carousel is
// built only the first time. A time that is not a number counts as 0 seconds, that is, as no wait
// left.
void l_CallTip::updateUI(int kind, const Json& t) {
    const double seconds = JsonField::number(t).value_or(0);
    const Json& record = drawDB();
    int free = 0;
    int64_t count = 0;
    auto* border = c_Base::viewOf<c_Border::Big>(getUI("ProjectNode_2").get());
    if (kind == 1) {
        if (border) {
            border->setTitle(texts::get(112002));
            border->setTitleColor(UIHelper::getLabelColorByQuality(5));
        }
        if (auto rich = part<RichLabel>("Text_10_rich"))
            rich->setLabelString(texts::get(112051, texts::get(112052), texts::get(112053), texts::get(112054)));
        setShown(getUI("Panel_name"), false);
        setShown(getUI("Image_12"), false);
        // Both conditions must hold: with an allowance of 5 and 3 used, the draw is free at 0
        // seconds but not at 40. The medium draw below has no allowance and looks at the time
        // alone.
        free = (_juniorFreeCount - JsonField::wholeOr(record, "juniorFreeCount", 0) > 0 && seconds <= 0) ? 1 : 0;
        count = c_drawCoin::ticketCount(ITEM_JUNIOR_CALL);
        setIcon(*this, "Image_drawBG", "ui/shop/shop_026.png", 1);
    } else {
        if (border) {
            border->setTitle(texts::get(112003));
            border->setTitleColor(UIHelper::getLabelColorByQuality(4));
        }
        if (auto rich = part<RichLabel>("Text_10_rich"))
            rich->setLabelString(texts::get(112058, texts::get(112053), texts::get(112054),
                                                                      texts::get(112055), texts::get(112056)));
        setShown(getUI("Panel_name"), true);
        setShown(getUI("Image_12"), true);
        if (auto rich = part<RichLabel>("nameLabel_1_rich"))
            rich->setLabelString(texts::get(112046, 10 - JsonField::wholeOr(record, "mediumCount", 0) % 10));
        free = seconds <= 0 ? 1 : 0;
        count = c_drawCoin::ticketCount(ITEM_MEDIUM_CALL);
        setIcon(*this, "Image_drawBG", "ui/shop/shop_025.png", 1);
        setShown(getUI("imgPillBg"), true);
        setText(*this, "lblPillNum", std::to_string(count));
    }
    showButtonByType(getShowTypes(free, count), kind);
    showDiamondSpriteByType(kind);
    if (!_isShowPets) showPreViewPet(kind);
}

// Type 1 leaves a single button with the free text, type 2 prices in tickets, type 3 in what the
// kind costs without them. The price nodes are shared by all states, so each branch sets both icon
// and text.
void l_CallTip::showButtonByType(int showType, int kind) {
    auto left = getUI("Panel_left");
    auto right = getUI("Panel_right");
    auto freeLabel = part<platform::ui::Text>("freeLabel");
    auto tenButton = part<platform::ui::Button>("Button_right");
    auto enableTen = [&] {
        if (!tenButton) return;
        tenButton->setEnabled(true);
        tenButton->setBright(true);
    };
    if (showType == 1) {
        setShown(left, true);
        setShown(right, false);
        // With the right panel hidden, the left one moves to x = 133; the other states put it back
        // to 0.
        if (left) left->setPositionX(kAloneX);
        if (freeLabel) {
            freeLabel->setVisible(true);
            if (kind == 1)
                freeLabel->setString(texts::get(112005) + "(" +
                                     std::to_string(_juniorFreeCount - JsonField::wholeOr(drawDB(), "juniorFreeCount", 0)) +
                                     "/" + std::to_string(_juniorFreeCount) + ")");
            else
                freeLabel->setString(texts::get(112005));
        }
        setShown(getUI("iconDiamond_1"), false);
        setShown(getUI("price_1"), false);
        return;
    }
    // An earlier call may have shown the free state, so the panels, position and price nodes it
    // changed are all restored here.
    setShown(left, true);
    setShown(right, true);
    if (left) left->setPositionX(0);
    setShown(freeLabel, false);
    for (const char* name : {"iconDiamond_1", "price_1", "iconDiamond_2", "price_2"}) setShown(getUI(name), true);
    const std::string ticket = kind == 1 ? JUNIOR_TICKET_IMAGE : MEDIUM_TICKET_IMAGE;
    if (showType == 2) {
        setIcon(*this, "iconDiamond_1", ticket, 0.3f);
        setIcon(*this, "iconDiamond_2", ticket, 0.3f);
        setText(*this, "price_1", " x1");
        setText(*this, "price_2", " x10");
        const int64_t medium = c_drawCoin::ticketCount(ITEM_MEDIUM_CALL);
        // With 3 medium tickets the single draw still shows one ticket, while the ten-draw
        // switches to diamonds at the full configured price. From 10 tickets on, both stay in
        // tickets.
        if (kind == 2 && medium < 10) {
            setIcon(*this, "iconDiamond_2", DIAMOND_IMAGE, 1);
            setText(*this, "price_2", " x" + std::to_string(mediumTenPrice(medium)));
        }
        enableTen();
        return;
    }
    // The junior draw has no diamond price here: without tickets the popup still shows what it
    // costs in tickets, and this branch leaves the ten button as it is.
    if (kind == 1) {
        setIcon(*this, "iconDiamond_1", ticket, 0.3f);
        setIcon(*this, "iconDiamond_2", ticket, 0.3f);
        setText(*this, "price_1", " x1");
        setText(*this, "price_2", " x10");
        return;
    }
    setIcon(*this, "iconDiamond_1", DIAMOND_IMAGE, 1);
    setIcon(*this, "iconDiamond_2", DIAMOND_IMAGE, 1);
    setText(*this, "price_1", " x" + std::to_string(control("draw_medium_diamond_expend")));
    // Type 3 means no tickets are owned, so passing 0 is exact and brings in the rebate. The same
    // figure is shown and compared with the player's diamonds, so label and button agree.
    const int64_t tenPrice = mediumTenPrice(0);
    setText(*this, "price_2", " x" + std::to_string(tenPrice));
    if (g_selfModel && tenPrice <= g_selfModel->getDiamond()) enableTen();
}

void l_CallTip::showDiamondSpriteByType(int kind) {
    auto amount = part<platform::ui::Text>("diamondLabel");
    if (kind == 1) {
        setIcon(*this, "Image_16", JUNIOR_TICKET_IMAGE, 0.3f);
        if (auto icon = getUI("Image_16")) icon->setPositionY(15);
        if (amount) {
            amount->setString(std::to_string(c_drawCoin::ticketCount(ITEM_JUNIOR_CALL)));
            amount->setPositionX(150);
        }
        if (auto line = getUI("Image_71")) {
            line->setContentSize({220, line->getContentSize().height});
            // Updates can repeat, so the caption is looked up by name first and added only once.
            if (!line->getChildByName("caption")) {
                auto caption = platform::ui::Text::create(texts::get(112042) + ": ", "Arial", 18);
                caption->setName("caption");
                caption->setAnchorPoint({0, 0.5f});
                caption->setPosition({8, line->getContentSize().height / 2});
                line->addChild(caption);
            }
        }
        return;
    }
    setIcon(*this, "Image_16", DIAMOND_IMAGE, 1);
    if (amount) amount->setString(std::to_string(g_selfModel ? g_selfModel->getDiamond() : 0));
}

void l_CallTip::showPreViewPet(int kind) {
    // Set before building, so later updates leave the running carousel alone, even when there was
    // nothing to show.
    _isShowPets = true;
    buildCarousel(g_clientDB ? g_clientDB->getPreViewPetByTypes(kind) : Json::array(), 16);
}

// Moves the middle panel under a clipping node and fills it with at most two cards, which are
// reused for all the pets. If a panel is missing it returns with the list filled but no cards and
// no timer. Meant to run once per popup, since each call wraps the middle panel in another clip.
void l_CallTip::buildCarousel(const Json& pets, float stencilX) {
    petList.clear();
    if (pets.is_array())
        for (const auto& row : pets) petList.push_back(row);
    auto middle = getUI("Panel_middle");
    auto panel = getUI("Panel_pet");
    if (!middle || !panel || !middle->getParent()) return;
    // The window of the carousel cuts off the pets outside it.
    auto stencil = platform::DrawNode::create();
    // The window is 534 wide and 468 high; stencilX only shifts it, so 16 spans x from 16 to 550.
    stencil->drawSolidRect({stencilX, 149}, {stencilX + 534, 149 + 468}, platform::Color4F(1, 1, 1, 1));
    auto clip = platform::ClippingNode::create(stencil);
    clip->setName("carouselClip");
    auto parent = middle->getParent();
    const int z = middle->getLocalZOrder();
    auto keep = middle;
    // The panel must leave its old parent before the clip can take it. The clip then gets the
    // panel's former z order, which keeps the layering against its siblings.
    middle->removeFromParent();
    clip->addChild(keep);
    parent->addChild(clip, z);
    panel->removeAllChildren();
    panel->setContentSize({534, 340});
    petNodes.clear();
    for (size_t i = 0; i < petList.size() && i < 2; ++i) {
        auto card = c_Base::createNode_ccs(c_callTipPet::NAME);
        if (!card) continue;
        if (auto* pet = c_Base::viewOf<c_callTipPet>(card.get())) pet->setData(petList[i]);
        // The centres are 265 and 795: the first card fills the window and the second waits just
        // to the right of it.
        card->setPosition({265 + 530 * static_cast<float>(i), 170});
        panel->addChild(card);
        petNodes.push_back(card);
    }
    // Holds the 1-based number of the pet handed out last; the two cards have taken pets 1 and 2.
    index = 2;
    // Fewer than two preview pets stand still.
    if (petList.size() < 2) return;
    _scheduler = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { stepCarousel(); }), 0);
}

// A card starting at 265 reaches -265 after 212 steps of 2.5; the other is then at 265, so putting
// the first at 795 keeps them 530 apart. The step ignores elapsed time, so the speed follows how
// often this is called.
void l_CallTip::stepCarousel() {
    for (auto& card : petNodes) {
        card->setPositionX(card->getPositionX() - kCardStep);
        if (card->getPositionX() > -265) continue;
        // Goes round the list: with three pets the index runs 2, 3, 1, 2. The list must not be
        // empty here, which holds because buildCarousel starts the timer only from two pets on.
        index = index % petList.size() + 1;
        if (auto* pet = c_Base::viewOf<c_callTipPet>(card.get())) pet->setData(petList[index - 1]);
        card->setPositionX(795);
    }
}

void l_CallTip::onClick(int ten) {
    if (_func) _func(Json(ten));
}

void l_CallTip::onceAgain() {
    // Only hidden, not removed: the node does not exit, so the carousel's registration is kept and
    // the callback remains usable.
    if (auto node = self()) node->setVisible(false);
    if (_func) _func(Json(0));
}

void l_CallTip::onButtonClose() {
    // Clearing the parent's children removes this popup as well, so the handle keeps the node
    // alive until the function ends. The tab is told first, and skipped if it no longer exists.
    auto keepAlive = self();
    if (auto view = delegate.lock())
        if (auto* tab = dynamic_cast<CallTipDelegate*>(c_Base::of(view.get()))) tab->resetData();
    if (keepAlive && keepAlive->getParent()) keepAlive->getParent()->removeAllChildren();
}

void l_CallTip::onNodeExit(platform::Node& node) {
    // Gives up the carousel's timer and the guide's button entry before the base class handles the
    // exit.
    _scheduler = platform::Registration();
    if (g_guideManager) g_guideManager->unregister(GUIDE_CALL_BUTTON);
    c_Base::onNodeExit(node);
}
