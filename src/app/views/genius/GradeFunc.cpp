/*
 * Shows what a pet's next advance costs and gives, and sends the request for it. The config row
 * for the next grade drives the display, the cost slots and the checks before sending; updInfo
 * repaints everything from the current pet. The chosen copies are shared by the slot counter, the
 * chooser view and the request, so they are filtered again whenever the pet changes. While a
 * request is pending, a flag blocks both a second advance and a switch to another pet.
 */
#include "app/views/genius/GradeFunc.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/views/GradeSuccess.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/TrainPanels.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The lambda exists only to run registerPanel during static initialisation; its true result is a
// dummy value for the constant.
const bool registered = [] {
    FuncsView::registerPanel(2, [](const std::shared_ptr<Pet>& pet, const Json& addition, const Json& source, int64_t idex) {
        return platform::ui::create<GradeFunc>(pet, addition, source, idex);
    });
    return true;
}();

const platform::Color4B kWhite(255, 255, 255, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255);
constexpr float kBlinkSeconds = 1.5f;

void flyMsg(int text, bool clearFirst = false) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text), clearFirst);
}

// Without a self model the player counts as having 0 gold, so a step with a price is refused.
int64_t roleGold() { return g_selfModel ? g_selfModel->getGold() : 0; }

// Rounds down, so a stat of 12.9 is shown as 12.
std::string whole(double value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

// Config fields may hold one number or a list: 5 gives {5}, and null gives an empty list. Array
// entries that are not whole numbers become 0 instead of being skipped, which keeps needObj and
// needNum aligned by index.
std::vector<int64_t> wholeList(const Json& value) {
    std::vector<int64_t> out;
    if (auto one = JsonField::whole(value)) out.push_back(*one);
    if (value.is_array())
        for (const Json& entry : value) out.push_back(JsonField::whole(entry).value_or(0));
    return out;
}

// Grade 0 shows the bare name, grade 2 appends "+2". A pet without a base row gets an empty name
// before the suffix.
std::string nameOf(const Pet& pet, int64_t grade) {
    std::string name = pet.getBase() ? JsonField::textOr(*pet.getBase(), "name", "") : "";
    if (grade > 0) name += "+" + std::to_string(grade);
    return name;
}

platform::Color4B qualityColour(int64_t quality) { return platform::Color4B(UIHelper::getLabelColorByQuality(quality)); }

}  // namespace

GradeFunc::GradeFunc(std::shared_ptr<Pet> pet, const Json& chosen, const Json& source, int64_t idex)
    : _data(std::move(pet)), _idex(idex) {
    setName("GradeFunc");
    // Zero ids are dropped here. Whether the rest are still copies of this pet is checked later,
    // in init.
    if (chosen.is_array())
        for (const Json& entry : chosen)
            if (auto id = JsonField::whole(entry); id && *id != 0) _selUsePetList.push_back(*id);
    // An empty source leaves _source unset, and the request then carries no source field.
    if (source.is_string() && !source.get<std::string>().empty()) _source = source.get<std::string>();
}

GradeFunc::~GradeFunc() = default;

void GradeFunc::init() {
    // The tab has no size of its own: the frame places it at its own origin.
    if (!hasLayout()) {
        platform::Log::error("genius: the advance layout {} is missing", kLayout);
        return;
    }
    const int captions[] = {kTextAttack, kTextHp, kTextDefence, kTextDefence2};
    // Eight labels share four captions, so l1 and l5 both take captions[0], the attack text.
    for (int i = 1; i <= 8; ++i)
        setText("l" + std::to_string(i), texts::get(captions[(i - 1) % 4]));
    for (int i = 1; i <= 4; ++i)
        GradeSuccess::startMarker(part("fade" + std::to_string(i)));
    if (auto button = part<platform::ui::Button>("Button_20")) {
        button->setTitleText(texts::get(kTextAdvance));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            // A false answer from the swallow layer drops the tap, so neither the guide nor the
            // advance moves on.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_guideManager) g_guideManager->nextStep();
            onGrade();
        }));
    }
    if (auto slot = part<platform::ui::Widget>("IconBgBtn_1"))
        slot->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onItemIconClick(); }));
    if (auto slot = part<platform::ui::Widget>("IconBgBtn_2"))
        slot->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onheroIconbtnClick(); }));
    for (const char* arrow : {"btn_left", "btn_right"})
        if (auto button = part<platform::ui::Widget>(arrow)) {
            // An idex of 0 means there is no team place to step from, so both arrows are hidden.
            button->setVisible(_idex != 0);
            const bool left = std::string(arrow) == "btn_left";
            button->addTouchEventListener(
                whileAliveForLife([this, left](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                    // The arrows react on press, not on release; the other touch phases are
                    // ignored.
                    if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
                    left ? changePetLeft() : changePetRight();
                }));
        }
    if (auto card = part<platform::ui::Widget>("node1")) {
        card->setTouchEnabled(true);
        card->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            // The card is looked up at each touch because updInfo replaces the holder's children;
            // a pointer kept from init would go stale.
            auto* figure = sender->getChildren().empty() ? nullptr : dynamic_cast<PetCard*>(sender->getChildren().front().get());
            // Pressing enlarges the card by 1.5 / 1.3, about 15 percent. Sliding off, cancelling
            // or releasing brings back kCardScale.
            if (type == T::BEGAN && figure) figure->setCardScale(kCardScale * 1.5f / 1.3f);
            if ((type == T::MOVED && !sender->isTouchInside(sender->getTouchMovePosition())) || type == T::CANCELED)
                if (figure) figure->setCardScale(kCardScale);
            if (type == T::ENDED) {
                if (figure) figure->setCardScale(kCardScale);
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                closeFrame();
            }
        }));
    }
    // Has to run before updInfo, since the pet slot's counter is the size of the filtered list.
    keepQualifyingCopies();
    updInfo(_data);
    initUiEffect();
}

void GradeFunc::initUiEffect() {
    // The attribute frames and the cards come in from the sides once, when the tab is built.
    auto enter = [](const std::shared_ptr<platform::Node>& node, float fromX, float delay, float seconds) {
        if (!node) return;
        // The layout position is the target of the move, so it is read before the node is shifted
        // to its start. Calling this during a running entrance would take a halfway point as the
        // target.
        const platform::Vec2 place = node->getPosition();
        node->setPositionX(fromX);
        std::vector<platform::FiniteTimeActionPtr> steps;
        if (delay > 0) steps.push_back(platform::DelayTime::create(delay));
        steps.push_back(platform::MoveTo::create(seconds, place));
        node->runAction(platform::Sequence::create(std::move(steps)));
    };
    enter(part("leftAttrFrm"), -350, 0.5f, 0.3f);
    enter(part("rightAttrFrm"), 640, 0.5f, 0.3f);
    // The current card moves first, from 0 to 0.5 seconds. The other three wait those 0.5 seconds
    // and arrive at 0.8.
    enter(part("node1"), 0, 0, 0.5f);
    enter(part("node2"), 900, 0.5f, 0.3f);
}

const Json* GradeFunc::nextRow() const {
    if (!_data || !g_clientDB) return nullptr;
    // Rows are keyed by the grade to be reached: a pet at grade 3 reads the row for 4. Null means
    // there is no such row, no pet or no config.
    return g_clientDB->getAdvanceNeed(_data->getConfigID(), _data->getGrade() + 1);
}

// Also true when there is no pet, as nextRow is null then. A false result therefore guarantees a
// row, which updInfo and onGrade rely on when they dereference nextRow.
bool GradeFunc::atCap() const {
    const Json* row = nextRow();
    if (!row) return true;
    // A closed step is written either as false or as 0; a row without the field is open.
    const Json* allow = JsonField::find(*row, "isAllow");
    // Booleans are settled here, so the whole number reading below handles only the numeric form
    // and the missing field.
    if (allow && allow->is_boolean()) return !allow->get<bool>();
    return JsonField::wholeOr(*row, "isAllow", 1) == 0;
}

// Keeps the picks that are in the pet's current copy list, in the order chosen and once each. With
// copies 7 and 8, picks {7, 9, 7} become {7}. Without a pet or manager nothing can be checked, so
// the list is emptied.
void GradeFunc::keepQualifyingCopies() {
    if (!_data || !g_petManager) {
        _selUsePetList.clear();
        return;
    }
    const auto copies = g_petManager->getGradeList(*_data);
    std::vector<int64_t> kept;
    for (int64_t id : _selUsePetList) {
        const bool qualifies = std::any_of(copies.begin(), copies.end(), [id](const auto& pet) { return pet->getID() == id; });
        if (qualifies && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    }
    _selUsePetList = std::move(kept);
}

void GradeFunc::updInfo(const std::shared_ptr<Pet>& pet) {
    // Stored before the layout check, so the methods that read _data see the new pet even if
    // nothing can be drawn.
    _data = pet;
    if (!_data || !hasLayout()) return;
    auto makeCard = [this](const char* holderName, std::optional<uint8_t> opacity) {
        auto holder = part(holderName);
        if (!holder) return;
        // Repaints happen after each switch and each advance; without clearing, cards would pile
        // up in the holder.
        holder->removeAllChildren();
        if (auto card = PetCard::createActorCard(std::static_pointer_cast<BaseData>(_data))) {
            card->hideAllInfo();
            card->setCardScale(kCardScale);
            // The card alone: its bottom plate does not follow the card's scale.
            if (auto plate = card->part("imgBottomBox")) plate->setVisible(false);
            card->setPosition(holder->getContentSize().width / 2, 0);
            if (opacity) card->setOpacity(*opacity);
            holder->addChild(card);
        }
    };
    makeCard("node1", std::nullopt);
    // The second card shows the same pet as a preview of the next grade, dimmed to opacity 150 of
    // 255.
    makeCard("node2", 150);
    const bool cap = atCap();
    show("Panel_22", !cap);
    show("Panel_max", cap);
    // At the cap only the name, one card and the closing text are filled. Returning here also
    // keeps the code below from dereferencing a missing row.
    if (cap) {
        if (auto name = part<platform::ui::Text>("lblhname_3")) {
            name->setString(nameOf(*_data, _data->getGrade()));
            name->setTextColor(qualityColour(_data->getQuality()));
        }
        makeCard("node3", std::nullopt);
        setText("Text_max", texts::get(kTextAtCap));
        return;
    }
    const Json& row = *nextRow();
    const int64_t grade = _data->getGrade();
    fillNames();
    // The talent unlocked by the step sits in a numbered field of the base row: at grade 2 the
    // field is talent3. A value of 0 or a missing field means the step brings no talent.
    const int64_t talentID =
        _data->getBase() ? JsonField::wholeOr(*_data->getBase(), ("talent" + std::to_string(grade + 1)).c_str(), 0) : 0;
    const Json* talent = talentID != 0 && g_clientDB ? g_clientDB->getTalent(talentID) : nullptr;
    setText("lblname", talent ? JsonField::textOr(*talent, "name", "") : texts::get(kTextNoTalent));
    if (auto description = part<platform::ui::Text>("lbldes")) {
        description->setVisible(talent != nullptr);
        // The text is taken from descr, then desc, then left empty.
        if (talent) description->setString(JsonField::textOr(*talent, "descr", JsonField::textOr(*talent, "desc", "")));
    }
    const int64_t needLevel = JsonField::wholeOr(row, "needLevel", 0);
    if (auto need = part<platform::ui::Text>("lblneed")) {
        need->setString(texts::get(kTextNeedLevel, _data->getLevel(), needLevel));
        need->setTextColor(_data->getLevel() >= needLevel ? kGreen : kRed);
    }
    const PetAttr& now = _data->getBaseAttr();
    // The stats for the next grade are calculated, not read from the row. Without the calculator
    // the right column repeats the current values.
    const PetAttr next = g_petCalculateManager ? g_petCalculateManager->getBaseAttr(*_data, std::nullopt, grade + 1) : now;
    const std::pair<const char*, double> values[] = {{"lblatk", now._atk},       {"lblhp", now._hp},         {"lblnordef", now._def1},
                                                     {"lblsupdef", now._def2},   {"lblatk1", next._atk},     {"lblhp1", next._hp},
                                                     {"lblnordef1", next._def1}, {"lblsupdef1", next._def2}};
    for (const auto& [name, value] : values)
        setText(name, whole(value));
    const int64_t gold = JsonField::wholeOr(row, "needGold", 0);
    if (auto money = part<platform::ui::Text>("lblmoney")) {
        money->setString(std::to_string(gold));
        // Having exactly the price is enough, matching the check in onGrade.
        money->setTextColor(roleGold() >= gold ? kWhite : kRed);
    }
    fillSlots(row);
}

void GradeFunc::fillNames() {
    const int64_t grade = _data->getGrade();
    // Both names use the colour of the pet's present quality; only the grade suffix differs.
    const platform::Color4B colour = qualityColour(_data->getQuality());
    if (auto name = part<platform::ui::Text>("lblhname")) {
        name->setString(nameOf(*_data, grade));
        name->setTextColor(colour);
    }
    if (auto name = part<platform::ui::Text>("lblhname1")) {
        name->setString(nameOf(*_data, grade + 1));
        name->setTextColor(colour);
    }
}

void GradeFunc::fillSlots(const Json& row) {
    const std::vector<int64_t> objects = wholeList(row.value("needObj", Json()));
    const std::vector<int64_t> counts = wholeList(row.value("needNum", Json()));
    auto slot1 = part("GradeItemNode_1"), slot2 = part("GradeItemNode_2");
    if (slot1 && slot1->getParent()) {
        // One entry: the item slot alone, at a quarter of its parent's width; two: at its place.
        if (!_itemSlotX) _itemSlotX = slot1->getPositionX();
        slot1->setPositionX(objects.size() == 1 ? slot1->getParent()->getContentSize().width / 4 : *_itemSlotX);
    }
    if (slot2) slot2->setVisible(objects.size() >= 2);
    // Reset on each fill, so a step that needs no copies does not hand the previous pet's count to
    // the chooser.
    _needPetCount = 0;
    for (size_t i = 0; i < objects.size() && i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // An object with no matching entry in needNum needs 0.
        const int64_t need = i < counts.size() ? counts[i] : 0;
        auto [base, kind] = g_clientDB ? g_clientDB->getBaseDataByID(objects[i]) : std::pair<std::optional<Json>, int>{};
        const Json rowOf = base ? *base : Json::object();
        int64_t have = 0, quality = 0;
        std::string code;
        // For a pet the counter shows copies chosen, not copies owned, and the quality is that of
        // the pet being advanced. Count and quality are kept for onheroIconbtnClick to pass on.
        if (kind == T_PET) {
            code = JsonField::textOr(rowOf, "code1", "");
            quality = _data->getQuality();
            have = static_cast<int64_t>(_selUsePetList.size());
            _needPetCount = need;
            _needPetQuality = quality;
            if (auto plus = part("imgAdd_2")) {
                // The old blink is stopped before a new one starts, or repaints would stack
                // endless actions on the marker. Opacity is restored because the stop may fall in
                // the middle of a fade.
                plus->stopAllActions();
                plus->setOpacity(255);
                plus->setVisible(have < need);
                plus->runAction(platform::RepeatForever::create(
                    platform::Sequence::create({platform::FadeOut::create(kBlinkSeconds), platform::FadeIn::create(kBlinkSeconds)})));
            }
        } else {
            // Serves only as a fallback for the quality when the base row has none; the amount
            // owned comes from the item manager and stays 0 if the player has no such item.
            auto owned = g_clientDB ? g_clientDB->getDataByID(objects[i]) : nullptr;
            if (g_itemManager)
                if (auto item = g_itemManager->getMyItemByTypeID(objects[i])) have = item->getCount();
            code = JsonField::textOr(rowOf, "code", "");
            quality = JsonField::wholeOr(rowOf, "quality", owned ? JsonField::wholeOr(*owned->getBase(), "quality", 0) : 0);
        }
        if (auto icon = part<platform::ui::ImageView>("Icon_" + n))
            if (auto res = UIHelper::getIconResByCode(code, 2)) icon->loadTexture(*res);
        if (auto frame = part<platform::ui::ImageView>("IconFrm_" + n))
            frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
        if (auto name = part<platform::ui::Text>("lblItemName_" + n)) {
            name->setString(JsonField::textOr(rowOf, "name", ""));
            name->setTextColor(qualityColour(quality));
        }
        if (auto count = part<platform::ui::Text>("lblItemNeed_" + n)) {
            count->setString(std::to_string(have) + "/" + std::to_string(need));
            // 2/3 is red, 3/3 is green.
            count->setTextColor(have >= need ? kGreen : kRed);
        }
    }
}

void GradeFunc::onItemIconClick() {
    const Json* row = nextRow();
    if (!row) return;
    const std::vector<int64_t> objects = wholeList(row->value("needObj", Json()));
    // Only the first object belongs to this slot; the copies have their own button.
    if (!objects.empty()) TrainPanels::openObtainWay(objects[0]);
}

void GradeFunc::onheroIconbtnClick() {
    if (!_data || !g_petManager) return;
    // With no copies at all the chooser would have nothing to offer, so a message replaces it.
    if (g_petManager->getGradeList(*_data).empty()) {
        flyMsg(kTextNoCopies);
        return;
    }
    if (auto* frame = FuncsView::frameOf(*this)) frame->setReturnTag(true);
    // The chooser receives the current picks and the idex, the same values this panel takes in its
    // constructor, along with the count and quality set by fillSlots.
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "genius"}, {"view", "ChosGradePet"}},
                                      Json{{"data", _data->getID()},
                                           {"selUsePetList", _selUsePetList},
                                           {"needPetCount", _needPetCount},
                                           {"needPetQuality", _needPetQuality},
                                           {"idex", _idex}});
}

// Checks level, item, copies and gold in that order, and the first one missing ends the attempt
// with its own message or the view of ways to obtain it. The request goes out only when all pass.
void GradeFunc::onGrade() {
    // atCap must be tested before the next line, which dereferences the row.
    if (!_data || _waiting || atCap()) return;
    const Json& row = *nextRow();
    if (JsonField::wholeOr(row, "needLevel", 0) > _data->getLevel()) {
        flyMsg(kTextLowLevel);
        return;
    }
    const std::vector<int64_t> objects = wholeList(row.value("needObj", Json()));
    const std::vector<int64_t> counts = wholeList(row.value("needNum", Json()));
    auto need = [&](size_t i) { return i < counts.size() ? counts[i] : 0; };
    if (!objects.empty()) {
        auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(objects[0]) : nullptr;
        if (!item || item->getCount() < need(0)) {
            TrainPanels::openObtainWay(objects[0]);
            return;
        }
    }
    // Copies chosen for another pet are never sent with this one's advance.
    keepQualifyingCopies();
    // Counted after the filter, so picks that no longer qualify do not help to reach the number.
    if (objects.size() >= 2 && static_cast<int64_t>(_selUsePetList.size()) < need(1)) {
        flyMsg(kTextFewCopies);
        return;
    }
    if (JsonField::wholeOr(row, "needGold", 0) > roleGold()) {
        TrainPanels::openObtainWay(ITEM_GOLD);
        return;
    }
    if (!g_svrManager) return;
    // A step with a single object sends an empty list even if picks remain.
    Json params = {{"petID", _data->getID()}, {"others", objects.size() >= 2 ? _selUsePetList : std::vector<int64_t>{}}};
    if (_source) params["source"] = *_source;
    // Set before sending and cleared both on failure and on reply; a path that left it set would
    // lock the advance button and the arrows.
    _waiting = true;
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] { _waiting = false; });
    g_svrManager->s_httpRequest(
        "AdvanceGrade",
        whileAlive([this](const Json& result, const std::string& code) {
            // Cleared before the code is checked, so a refused advance can be tried again.
            _waiting = false;
            if (code != "success" || !g_petManager) return;
            // The result itself is the pet's id. The pet is fetched anew from the manager, and if
            // it is not found the display stays as it was.
            if (auto pet = g_petManager->getPetByID(result)) success_grd(pet);
        }),
        params, options);
}

void GradeFunc::success_grd(const std::shared_ptr<Pet>& pet) {
    if (g_audioManager) g_audioManager->playEffectByConfig(kSoundKey);
    GradeSuccess::open(pet, _source);
    // Emptied before updInfo, so the repainted slot starts from 0 chosen copies.
    _selUsePetList.clear();
    updInfo(pet);
}

// Expects a manager and an idex from 1 to the team size, as team[idex - 1] is read without a
// check; changePetLeft and changePetRight test both first.
void GradeFunc::switchTo(int64_t idex) {
    const auto& team = g_petManager->getTeamPetList();
    _idex = idex;
    // Announces the new place to listeners before this panel repaints itself.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", _idex}}}});
    // The chosen copies stay as far as they are copies of the new pet too.
    _data = team[idex - 1];
    keepQualifyingCopies();
    updInfo(_data);
}

void GradeFunc::changePetLeft() {
    // Waiting blocks the switch because the reply repaints the panel with the advanced pet, which
    // would undo it. Place 1 is the leftmost, and 0 is outside the team.
    if (!g_petManager || _waiting || _idex <= 1) return;
    // The team is measured at each tap, so a place beyond its current end is refused.
    if (_idex - 1 > static_cast<int64_t>(g_petManager->getTeamPetList().size())) return;
    switchTo(_idex - 1);
}

void GradeFunc::changePetRight() {
    if (!g_petManager || _waiting || _idex < 1) return;
    // No wrapping round: at place 5 of 5 the next would be 6, so the tap does nothing.
    if (_idex + 1 > static_cast<int64_t>(g_petManager->getTeamPetList().size())) return;
    switchTo(_idex + 1);
}

void GradeFunc::closeFrame() {
    if (auto* frame = FuncsView::frameOf(*this)) frame->closeBtnClick();
}

void GradeFunc::onEnter() {
    Screen::onEnter();
    if (g_guideManager) {
        // Registered on entering rather than in the constructor, since shared_from_this needs an
        // object already owned by a shared pointer.
        g_guideManager->register_(kGuideTab, shared_from_this());
        if (auto button = part("Button_20")) g_guideManager->register_(kGuideButton, button);
    }
}

void GradeFunc::onExit() {
    // Mirrors onEnter: both keys are withdrawn before the base class leaves, so the guide does not
    // keep pointing at a panel that is off the screen.
    if (g_guideManager) {
        g_guideManager->unregister(kGuideTab);
        g_guideManager->unregister(kGuideButton);
    }
    Screen::onExit();
}
