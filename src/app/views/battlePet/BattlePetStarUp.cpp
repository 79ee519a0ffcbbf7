/*
 * Draws the star tab of a battle pet, comparing the current star with the next one and showing
 * what the step costs, and sends the star-up request. init wires the button and the two cost icons
 * once, then calls updateView, which redraws everything from _battlePet and the "animalstar"
 * table. A tap on the button goes through checkStarUp to the request; a successful reply replaces
 * _battlePet, opens the result tip and runs updateView again. At the highest star updateView takes
 * a separate branch that leaves one picture and one attribute frame.
 */
#include "app/views/battlePet/BattlePetStarUp.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/lazy.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetPicture.h"
#include "app/views/battlePet/BattlePetStarUpResult.h"
#include "app/views/battlePet/StarRow.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/Item.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the factory for this tab at static initialisation; the second argument, a Json, is not
// used by this tab.
const bool registered = [] {
    BattlePetFuncs::registerTab(BattlePetStarUp::kTab,
                                [](const std::shared_ptr<BattlePet>& pet, const Json&) -> std::shared_ptr<platform::Node> {
                                    return platform::ui::create<BattlePetStarUp>(pet);
                                });
    return true;
}();

// The first colour marks a requirement that is met, the second one that is not; the notice at the
// star cap uses the second as well.
const platform::Color4B kEnough(84, 255, 0, 255), kShort(255, 70, 6, 255);
constexpr int kPictureTag = 21;
constexpr int kFragmentPage = 1;
constexpr float kIconScale = 0.75f;

// The row stays owned by the table, and it is null without a client database or for a star the
// table does not have. Callers pass it on to column, which accepts null.
const Json* starRow(int64_t star) { return g_clientDB ? g_clientDB->table("animalstar").findById(star) : nullptr; }

// A missing row or column reads as 0, so a cost that is not in the table is drawn as 0 and counts
// as met.
int64_t column(const Json* row, const std::string& name) { return row ? JsonField::wholeOr(*row, name, 0) : 0; }

void openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

int64_t held(int64_t itemID) {
    auto item = g_itemManager ? g_itemManager->getItem(itemID) : nullptr;
    return item ? item->getCount() : 0;
}

// Fragments are looked up by the pet's kind, not by its own id, so pets of one kind draw on the
// same count.
int64_t fragmentsHeld(const BattlePet& pet) {
    if (!g_battlePetManager) return 0;
    auto fragment = g_battlePetManager->getBattlePetFragment(BattlePetManager::getBattlePetFragmentID(BattlePetManager::kindOf(pet)));
    return fragment ? fragment->getCount() : 0;
}

// Takes only the first entry of "extra" for the given star. The result is an empty string when
// there is no such entry, which blanks the label.
std::string extraSkillName(const BattlePet& pet, int64_t star) {
    const Json skills = pet.getSkills(star);
    const Json* extra = JsonField::find(skills, "extra");
    if (!extra || !extra->is_array() || extra->empty() || !(*extra)[0].is_object()) return "";
    return JsonField::textOr((*extra)[0], "name", "");
}

}  // namespace

BattlePetStarUp::BattlePetStarUp(std::shared_ptr<BattlePet> battlePet) : _battlePet(std::move(battlePet)) {
    setName("BattlePetStarUp");
}

BattlePetStarUp::~BattlePetStarUp() = default;

std::string BattlePetStarUp::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string("(none)");
}

// Also true without a pet or a manager, so updateView does not offer a next star that could not be
// bought.
bool BattlePetStarUp::isMaxLevel() const {
    return !_battlePet || !g_battlePetManager || _battlePet->getStar() >= g_battlePetManager->max_star_level;
}

// updateView has to run before the entrance: it puts the pictures in place, and at the cap it
// centres the left frame, which is why the slides are skipped there.
void BattlePetStarUp::init() {
    setContentSize(platform::Size(640, 960));
    // Without a battle pet the tab stays empty: its layout is not shown.
    if (!_battlePet || !hasLayout()) {
        platform::Log::error("battlePet: the star tab has no layout {} or no battle pet", kLayout);
        if (hasLayout()) root()->setVisible(false);
        return;
    }
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The whole layout drops by sub, and the two panels are raised again at the end of init. With
    // sub = 80, Panel_1 gets the full 80 back and Panel_2 gets 40, so it ends 40 lower.
    root()->setPositionY(root()->getPositionY() - sub);
    const std::pair<const char*, int> captions[] = {{"lbl15", kTextAttack}, {"lbl16", kTextDefence}, {"lbl17", kTextHp},
                                                    {"lbl18", kTextDefence2}, {"lbl19", kTextBonus}};
    for (const auto& [name, id] : captions)
        setText(name, texts::get(id));
    if (auto button = part<platform::ui::Button>("btnStar")) {
        button->setTitleText(texts::get(kTextStar));
        button->setPressedActionEnabled(true);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onStarClicked(); }));
    }
    for (const char* holder : {"icon1", "icon2"})
        if (auto place = part(holder)) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            // The click wiring below and updateView both find the icon again by this name under
            // its holder.
            icon->setName("icon");
            icon->setScale(kIconScale);
            icon->setPosition(place->getContentSize().width / 2, place->getContentSize().height / 2);
            place->addChild(icon);
        }
    if (auto* energy = part("icon1") ? c_Base::viewOf<c_Icon>(part("icon1")->getChildByName("icon").get()) : nullptr)
        energy->enableIconClick(whileAliveForLife([](const std::shared_ptr<BaseData>&) { openObtainWay(ITEM_STAR_ENERGY); }));
    if (auto* fragment = part("icon2") ? c_Base::viewOf<c_Icon>(part("icon2")->getChildByName("icon").get()) : nullptr)
        fragment->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) {
            // _battlePet is read at the time of the tap, so the panel gets the record that
            // onStarRsp last stored, not the one the tab was opened with.
            if (!g_sceneManager || !g_tipManager || !_battlePet) return;
            auto panel = g_sceneManager->showCCSView("l_DetailedInfo", g_tipManager->getTipsLayer());
            if (auto* info = panel ? c_Base::viewOf<l_DetailedInfo>(panel.get()) : nullptr) info->initWithData(_battlePet, kFragmentPage);
        }));
    updateView();
    // The entrance: the frames slide in from both sides after 0.5 s, the pictures with them.
    if (!isMaxLevel()) {
        auto slide = [](const std::shared_ptr<platform::Node>& node, float fromX, float delay, float seconds) {
            if (!node) return;
            // The resting place has to be read before the node is moved aside, or the slide would
            // end where it starts.
            const platform::Vec2 to = node->getPosition();
            node->setPositionX(fromX);
            node->runAction(platform::Sequence::create({platform::DelayTime::create(delay), platform::MoveTo::create(seconds, to)}));
        };
        // The tab is 640 wide, so -300 and 940 lie 300 outside its left and right edges.
        slide(part("leftAttrFrm"), -300, 0.5f, 0.3f);
        slide(part("rightAttrFrm"), 940, 0.5f, 0.3f);
        slide(part("node2"), 940, 0.5f, 0.3f);
        // This one starts at once and arrives after 0.5 s, just as the other three set off; they
        // arrive at 0.8 s.
        slide(part("node1"), 0, 0, 0.5f);
        for (int i = 1; i <= 5; ++i)
            if (auto arrow = part("fade" + std::to_string(i))) {
                arrow->setRotation(-90);
                // The two moves of 5 cancel out, so the arrow is back in its place after each 1.6
                // s round and does not drift however long it repeats.
                arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
                    {platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, -5)), platform::FadeOut::create(0.8f)}),
                     platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 5)), platform::FadeIn::create(0.8f)})})));
            }
    }
    if (auto panel = part("Panel_1")) panel->setPositionY(panel->getPositionY() + sub);
    if (auto panel = part("Panel_2")) panel->setPositionY(panel->getPositionY() + sub / 2);
    for (const char* top : {"GradeItemNode_1", "GradeItemNode_2"})
        if (auto node = part(top)) node->setLocalZOrder(10);
}

// Puts the pet's picture in the middle of the named holder, replacing the one from the last call.
// Opacity runs from 0 to 255. When no image is found for the pet's code the holder stays empty and
// gets no touch handler.
void BattlePetStarUp::setPicture(const char* node, float opacity) {
    auto holder = part(node);
    if (!holder || !_battlePet) return;
    // updateView comes through here again after each star gained, so without this the pictures
    // would pile up.
    if (auto old = holder->getChildByTag(kPictureTag)) old->removeFromParent();
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 1);
    auto picture = res ? platform::Sprite::create(*res) : nullptr;
    if (!picture) return;
    picture->setTag(kPictureTag);
    picture->setScale(kPetScale);
    picture->setOpacity(static_cast<uint8_t>(opacity));
    picture->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(picture);
    // One touch handler per picture node: a tap leads back to the battle pet screen.
    if (auto area = std::dynamic_pointer_cast<platform::ui::Widget>(holder); area && !area->isTouchEnabled()) {
        // Switching touch on also marks the holder as wired: the next call sees it enabled and
        // adds no second listener. The listener keeps the holder as a raw pointer, because a
        // shared one stored in the holder itself would keep it alive for good.
        area->setTouchEnabled(true);
        area->addTouchEventListener(whileAliveForLife([this, raw = holder.get()](platform::ui::Widget* sender,
                                                                                 platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            // Looked up at each event, since setPicture may have replaced the sprite after the
            // listener was added.
            auto shown = raw->getChildByTag(kPictureTag);
            if (type == T::BEGAN && shown) shown->setScale(0.6f);
            if (type == T::MOVED && shown && !sender->isTouchInside(sender->getTouchMovePosition())) shown->setScale(kPetScale);
            if (type == T::CANCELED && shown) shown->setScale(kPetScale);
            if (type == T::ENDED) {
                if (shown) shown->setScale(kPetScale);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                BattlePetPicture::closeHost(*this);
            }
        }));
    }
}

// Redraws the tab from the current record and can be called again after a change. Labels and
// pictures are looked up by their layout names, and the cap branch returns before any cost is
// worked out.
void BattlePetStarUp::updateView() {
    if (!hasLayout() || !_battlePet) return;
    auto colour = [this](const std::string& name, platform::Color4B c) {
        if (auto label = part<platform::ui::Text>(name)) label->setTextColor(c);
    };
    auto light = [this](const std::string& prefix, int64_t count) {
        StarRow::light([this](const std::string& name) { return part<platform::ui::Widget>(name); }, prefix, count);
    };
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    // The quality is the suffix of the cost and bonus columns: a pet of quality 4 reads needObj4,
    // needFragment4, needCoin4 and skillEffectAdd4. A row without a quality counts as 6.
    const std::string q = std::to_string(quality);
    const int64_t star = _battlePet->getStar();
    setText("lbl1", JsonField::textOr(row, "name", ""));
    colour("lbl1", platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    light("star", star);
    setText("lbl2", lazy::intToString(static_cast<double>(_battlePet->getPower())));
    // The array holds attack, HP and the two defences in that order, while the labels alternate:
    // lbl10 takes index 2 and lbl11 takes index 1.
    const auto now = _battlePet->getBaseAttr();
    const Json* current = starRow(star);
    // The column holds hundredths of a percent, and the whole division drops the rest: 1250 is
    // shown as 12%.
    const int64_t bonusNow = column(current, "skillEffectAdd" + q) / 100;
    if (isMaxLevel()) {
        for (const char* node : {"node1", "node2"})
            if (auto holder = part(node))
                if (auto old = holder->getChildByTag(kPictureTag)) old->removeFromParent();
        for (const char* hidden : {"node1", "node2", "Image_63", "Image_63_0", "Image_63_0_1", "lbl3", "Image_3", "Image_28",
                                   "btnStar", "Image_90_0", "Image_89_0", "rightAttrFrm", "GradeItemNode_1", "GradeItemNode_2",
                                   "lbl5", "lbl6", "lbl7", "lbl8"})
            show(hidden, false);
        show("node3", true);
        setPicture("node3", 255);
        if (auto left = part("leftAttrFrm")) {
            // The last star can be gained while the entrance is still running; the slide would
            // then carry the frame back to its side after it has been centred at 320, half the
            // width of 640.
            left->stopAllActions();
            left->setPositionX(320);
        }
        for (int i = 1; i <= 5; ++i)
            show("l_star" + std::to_string(i), false);
        if (auto arrow = part<platform::ui::ImageView>("Image_40")) {
            arrow->loadTexture(kCapArrow);
            arrow->setPositionY(arrow->getPositionY() - 130);
        }
        // Below the cap this label holds the coin cost; here it carries the cap notice, centred
        // across the tab.
        if (auto label = part<platform::ui::Text>("lbl4")) {
            label->setString(texts::get(kTextAtCap));
            label->setTextColor(kShort);
            label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            label->setPositionX(320);
        }
        setText("lbl9", texts::get(kTextNowAttack) + std::to_string(now[0]));
        setText("lbl10", texts::get(kTextCapDefence) + " " + std::to_string(now[2]));
        setText("lbl11", texts::get(kTextNowHp) + std::to_string(now[1]));
        setText("lbl12", texts::get(kTextCapDefence2) + " " + std::to_string(now[3]));
        setText("lbl13", texts::get(kTextNowBonus) + std::to_string(bonusNow) + "%");
        setText("lbl14", extraSkillName(*_battlePet, star));
        return;
    }
    const int64_t next = star + 1;
    // The price of a step stands in the row of the star it leads to: going from 2 to 3 reads row
    // 3, while the current bonus comes from row 2.
    const Json* cost = starRow(next);
    show("node3", false);
    setPicture("node1", 255);
    // The next star's picture is drawn at 150 of 255, about 59%, so it reads as a preview beside
    // the full one.
    setPicture("node2", 150);
    light("l_star", star);
    setText("lbl9", texts::get(kTextNowAttack) + std::to_string(now[0]));
    setText("lbl11", texts::get(kTextNowHp) + std::to_string(now[1]));
    setText("lbl10", texts::get(kTextNowDefence) + std::to_string(now[2]));
    setText("lbl12", texts::get(kTextNowDefence2) + std::to_string(now[3]));
    setText("lbl13", texts::get(kTextNowBonus) + std::to_string(bonusNow) + "%");
    setText("lbl14", extraSkillName(*_battlePet, star));
    light("r_star", next);
    // Only the star is given; the other two arguments stay empty, so the figures differ from the
    // current ones by the star alone.
    const auto after = _battlePet->getBaseAttr(std::nullopt, next, std::nullopt);
    setText("lbl20", std::to_string(after[0]));
    setText("lbl22", std::to_string(after[1]));
    setText("lbl21", std::to_string(after[2]));
    setText("lbl23", std::to_string(after[3]));
    setText("lbl24", std::to_string(column(cost, "skillEffectAdd" + q) / 100) + "%");
    setText("lbl25", extraSkillName(*_battlePet, next));
    const int64_t needLevel = column(cost, "needLevel");
    if (auto level = part<platform::ui::Text>("lbl3")) {
        // A star without a level requirement, or without a row, gives 0 and hides the line.
        level->setVisible(needLevel > 0);
        level->setString(std::to_string(_battlePet->getLevel()) + "/" + std::to_string(needLevel));
        level->setTextColor(_battlePet->getLevel() >= needLevel ? kEnough : kShort);
    }
    const int64_t needEnergy = column(cost, "needObj" + q), haveEnergy = held(ITEM_STAR_ENERGY);
    if (auto* icon = part("icon1") ? c_Base::viewOf<c_Icon>(part("icon1")->getChildByName("icon").get()) : nullptr) {
        icon->setItemId(ITEM_STAR_ENERGY, c_Icon::ShowNoName);
        // Name and colour come from the held item's record; without one the label keeps its text,
        // and the count below reads 0.
        if (auto item = g_itemManager ? g_itemManager->getItem(ITEM_STAR_ENERGY) : nullptr) {
            const Json energyRow = item->getBase() ? *item->getBase() : Json::object();
            setText("lbl5", JsonField::textOr(energyRow, "name", ""));
            colour("lbl5", platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(energyRow, "quality", 6))));
        }
    }
    setText("lbl6", std::to_string(haveEnergy) + "/" + std::to_string(needEnergy));
    colour("lbl6", haveEnergy >= needEnergy ? kEnough : kShort);
    const int64_t fragmentID = BattlePetManager::getBattlePetFragmentID(BattlePetManager::kindOf(*_battlePet));
    const int64_t needFragments = column(cost, "needFragment" + q), haveFragments = fragmentsHeld(*_battlePet);
    if (auto* icon = part("icon2") ? c_Base::viewOf<c_Icon>(part("icon2")->getChildByName("icon").get()) : nullptr)
        icon->setItemId(fragmentID, c_Icon::ShowNoName);
    // The fragment's name is made from the pet's own name and a suffix text, and takes the pet's
    // quality colour.
    setText("lbl7", JsonField::textOr(row, "name", "") + texts::get(kTextFragment));
    colour("lbl7", platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    setText("lbl8", std::to_string(haveFragments) + "/" + std::to_string(needFragments));
    colour("lbl8", haveFragments >= needFragments ? kEnough : kShort);
    // The coin cost is shown without the amount held and without a colour; a shortage of gold
    // comes up only on the tap, in checkStarUp.
    setText("lbl4", "x" + lazy::intToString(static_cast<double>(column(cost, "needCoin" + q))));
}

// checkStarUp names one obstacle at a time. Level, energy and fragments give a short message, gold
// opens the panel that shows where to get it, and only Ready leaves the switch to reach the
// request.
void BattlePetStarUp::onStarClicked() {
    if (!_battlePet || !g_battlePetManager) return;
    switch (g_battlePetManager->checkStarUp(*_battlePet)) {
        case BattlePetManager::StarCheck::AtCap: return;
        case BattlePetManager::StarCheck::Level:
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLevel));
            return;
        case BattlePetManager::StarCheck::Energy:
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnergy));
            return;
        case BattlePetManager::StarCheck::Fragments:
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFragments));
            return;
        case BattlePetManager::StarCheck::Gold: return openObtainWay(ITEM_GOLD);
        case BattlePetManager::StarCheck::Ready: break;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("BattlePetstar",
                                whileAlive([this](const Json& result, const std::string& code) {
                                    // Any other code leaves the record and the view as they are.
                                    if (code != "success") return;
                                    onStarRsp(result);
                                }),
                                Json{{"targetID", _battlePet->getID()}});
}

// Of the reply only targetID is read here, with the current pet's id as the fallback; the new star
// itself comes from the manager's record.
void BattlePetStarUp::onStarRsp(const Json& reply) {
    const int64_t id = JsonField::wholeOr(reply, "targetID", _battlePet ? _battlePet->getID() : 0);
    if (g_battlePetManager)
        if (auto fresh = g_battlePetManager->getPet(id)) _battlePet = fresh;
    if (g_audioManager) g_audioManager->playEffectByConfig("GRADE_SOUND");
    if (g_tipManager && _battlePet) {
        TipManager::TipArgs args;
        args.record = _battlePet;
        g_tipManager->showTipLayer(BattlePetStarUpResult::NAME, args);
    }
    updateView();
}
