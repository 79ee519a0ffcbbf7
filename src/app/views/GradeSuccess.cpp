/*
 * Shows the result of a pet's advance: its talent, the four attributes before and after, and the
 * pet's picture with effects. open() builds the dialog and gives it to the tip manager; entering
 * the scene starts the effects and a wait during which touches are held off. After the wait a
 * touch moves the guide on, closes the dialog and may lead back to the genius view. The touch
 * switch is turned off in init() and on again by the wait or by onExit(), whichever comes first.
 */
#include "app/views/GradeSuccess.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

// The spaces along a row: caption to before value, before value to arrow, arrow to after value,
// after value to marker.
constexpr float kGaps[] = {20, 20, 20, 10};
constexpr float kMarkerSeconds = 0.8f;

// Rounds down, not towards zero: 12.9 becomes "12" and -0.5 becomes "-1".
std::string whole(double value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

float widthOf(const std::shared_ptr<platform::Node>& node) { return node ? node->getContentSize().width : 0; }


}  // namespace

// Loops a marker 5 units down while it fades out and 5 back up while it fades in. The two moves
// cancel out, so it does not drift over the 1.6 s cycle.
void GradeSuccess::startMarker(const std::shared_ptr<platform::Node>& marker) {
    if (!marker) return;
    marker->setRotation(-90);
    marker->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::Spawn::create({platform::MoveBy::create(kMarkerSeconds, platform::Vec2(0, -5)),
                                  platform::FadeOut::create(kMarkerSeconds)}),
         platform::Spawn::create({platform::MoveBy::create(kMarkerSeconds, platform::Vec2(0, 5)),
                                  platform::FadeIn::create(kMarkerSeconds)})})));
}

// Gives null when there is no pet or tip manager, or when the manager does not take the dialog.
// init() comes before addChild() so that the parts are bound when onEnter() looks for them.
std::shared_ptr<GradeSuccess> GradeSuccess::open(const std::shared_ptr<Pet>& pet, std::optional<std::string> source) {
    if (!g_tipManager || !pet) return nullptr;
    auto dialog = std::make_shared<GradeSuccess>(pet, std::move(source));
    dialog->init();
    if (!g_tipManager->addChild(dialog)) return nullptr;
    return dialog;
}

GradeSuccess::GradeSuccess(std::shared_ptr<Pet> pet, std::optional<std::string> source)
    : _data(std::move(pet)), _source(std::move(source)) {
    setName("GradeSuccess");
}

GradeSuccess::~GradeSuccess() = default;

void GradeSuccess::init() {
    // Comes before the layout is loaded, so touches are held off even when init() returns early.
    _touchSwitch.off(kTouchTimeout);
    auto root = platform::ui::LayoutReader::load(kLayout);
    if (!root) {
        platform::Log::error("genius: the advance result layout {} is missing", kLayout);
        return;
    }
    const platform::Vec2 centre = screenCentre();
    root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    root->setPosition(centre.x + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), centre.y);
    addChild(root, 1);
    _node = root;
    _root = root;
    adoptLayout(root);
    // Half the extra screen height: 100 units more lift the three panels by 50.
    const float raise = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2;
    for (const char* name : {"Panel_44", "Panel_3", "petPanel"})
        if (auto panel = part(name)) panel->setPositionY(panel->getPositionY() + raise);
    petPanel = part("petPanel");
    // The member names say little about the contents: updInfo() puts the talent's name into
    // `_name`, its description into `_hname1`, and the pet's name with its grade into `_hname2`.
    _name = part<platform::ui::Text>("lblGradeName");
    _hname1 = part<platform::ui::Text>("lblName1");
    _hname2 = part<platform::ui::Text>("lblName");
    if (_hname2 && _data) _hname2->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality())));
    const char* captions[] = {"attackLabel", "hpLabel", "supdefLabel", "nordefLabel"};
    const int captionTexts[] = {kTextAttack, kTextHp, kTextDefence, kTextDefence2};
    const char* before[] = {"lblatk", "lblhp", "lblnordef", "lblsupdef"};
    const char* after[] = {"lblatk1", "lblhp1", "lblnordef1", "lblsupdef1"};
    for (size_t i = 0; i < 4; ++i) {
        attrNamelbl[i] = part<platform::ui::Text>(captions[i]);
        if (attrNamelbl[i]) attrNamelbl[i]->setString(texts::get(captionTexts[i]));
        attrValuelblB[i] = part<platform::ui::Text>(before[i]);
        attrValuelblA[i] = part<platform::ui::Text>(after[i]);
        jiantouImg[i] = part("jiantouImg" + std::to_string(i + 1));
        fade[i] = part("fade" + std::to_string(i + 1));
        startMarker(fade[i]);
    }
    // The panel's width must be known before updInfo(), which ends by centring the rows in it.
    if (auto panel = part("Panel_44")) {
        panelWidth = panel->getContentSize().width;
        panelHeight = panel->getContentSize().height;
    }
    updInfo(_data);
    if (auto mark = part("clickContinue")) mark->setVisible(false);
}

void GradeSuccess::setValues(int row, double before, double after) {
    // Guards the four-entry label arrays; other rows are ignored.
    if (row < 0 || row > 3) return;
    if (attrValuelblB[row]) attrValuelblB[row]->setString(whole(before));
    if (attrValuelblA[row]) attrValuelblA[row]->setString(whole(after));
}

// Fills in the texts for the pet's present grade, so the pet must already have been advanced when
// the dialog opens.
void GradeSuccess::updInfo(const std::shared_ptr<Pet>& pet) {
    if (!pet) return;
    const int64_t grade = pet->getGrade();
    const Json* row = pet->getBase();
    // The talent's key is built from the grade: at grade 3 the field "talent3" is read. A missing
    // row or field gives 0, which leads to the no-talent text.
    const int64_t talentID = row ? JsonField::wholeOr(*row, ("talent" + std::to_string(grade)).c_str(), 0) : 0;
    const Json* talent = talentID != 0 && g_clientDB ? g_clientDB->getTalent(talentID) : nullptr;
    if (talent) {
        if (_name) _name->setString(JsonField::textOr(*talent, "name", ""));
        if (_hname1) {
            _hname1->setVisible(true);
            // "desc" is the fallback for a talent without "descr".
            _hname1->setString(JsonField::textOr(*talent, "descr", JsonField::textOr(*talent, "desc", "")));
        }
    } else {
        if (_name) _name->setString(texts::get(kTextNoTalent));
        if (_hname1) _hname1->setVisible(false);
    }
    if (_hname2) _hname2->setString((row ? JsonField::textOr(*row, "name", "") : std::string()) + "+" + std::to_string(grade));
    // The old values are worked out again for one grade lower, never below 0, so a pet at grade 0
    // is compared with itself. Without the calculator both columns show the present values.
    const PetAttr was = g_petCalculateManager ? g_petCalculateManager->getBaseAttr(*pet, std::nullopt, std::max<int64_t>(0, grade - 1))
                                              : pet->getBaseAttr();
    const PetAttr& now = pet->getBaseAttr();
    setValues(0, was._atk, now._atk);
    setValues(1, was._hp, now._hp);
    setValues(2, was._def1, now._def1);
    setValues(3, was._def2, now._def2);
    // Has to come last, since the columns are laid out from the widths of the texts just set.
    adjustPosition();
}

// Lines the four rows up in shared columns and centres the block in the panel, measured by the row
// with the widest pair of values.
void GradeSuccess::adjustPosition() {
    // The widest row (the first of equal ones) by its before and after values.
    int widest = 0;
    // Below any real sum, so the first row is taken even when all the labels are missing and
    // measure 0.
    float widestSum = -1;
    for (int i = 0; i < 4; ++i) {
        const float sum = widthOf(attrValuelblB[i]) + widthOf(attrValuelblA[i]);
        if (sum > widestSum) {
            widestSum = sum;
            widest = i;
        }
    }
    float gaps = 0;
    for (float gap : kGaps) gaps += gap;
    // The captions' column is as wide as the widest caption, so that no caption runs into
    // the values beside it.
    float caption = 0;
    for (const auto& label : attrNamelbl) caption = std::max(caption, widthOf(label));
    const float arrow = widthOf(jiantouImg[widest]), marker = widthOf(fade[widest]);
    // Only 0.3 of the arrow's width and 0.6 of the marker's are counted. With a panel of 600,
    // values of 80 and 70, a caption of 80, an arrow and a marker of 50 each and gaps of 70, the
    // block starts at (600 - 150 - 80 - 15 - 30 - 70) / 2 = 127.5.
    const float startX = (panelWidth - widestSum - caption - 0.3f * arrow - 0.6f * marker - gaps) / 2;
    auto place = [](const std::shared_ptr<platform::Node>& node, float x) {
        if (node) node->setPositionX(x);
    };
    // Continuing that example, the before values start at 227.5, the arrows at 327.5 and the after
    // values at 362.5.
    const float beforeX = startX + caption + kGaps[0];
    const float arrowX = beforeX + widthOf(attrValuelblB[widest]) + kGaps[1];
    const float afterX = arrowX + 0.3f * arrow + kGaps[2];
    for (int i = 0; i < 4; ++i) {
        place(attrNamelbl[i], startX);
        place(attrValuelblB[i], beforeX);
        place(jiantouImg[i], arrowX);
        place(attrValuelblA[i], afterX);
        // The marker follows its own row's value, so unlike the other columns the markers need not
        // line up.
        place(fade[i], afterX + widthOf(attrValuelblA[i]) + kGaps[3]);
    }
}

// Plays the named burst at `fromTop` units below the screen's top edge and puts a glow in the pet
// panel. The result is the panel's size, or nothing when the panel or the pet is missing; the
// burst does not depend on either.
std::optional<platform::Size> GradeSuccess::showBurstAndGlow(const char* effect, float fromTop) {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    if (_root)
        if (auto burst = getAnim("scene", effect, {}, true)) {
            // The point is given in screen terms, but the burst becomes a child of the centred and
            // shifted root, so it is converted to the root's space first.
            burst->setPosition(_root->convertToNodeSpace(platform::Vec2(
                screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), screen.height - fromTop)));
            _root->addChild(burst, 5);
        }
    if (!petPanel || !_data) return std::nullopt;
    const platform::Size size = petPanel->getContentSize();
    if (auto glow = getAnim("scene", "eft_ui_37")) {
        glow->setPosition(size.width / 2, size.height / 2);
        petPanel->addChild(glow, 0);
    }
    return size;
}

void GradeSuccess::showEffects() {
    const auto shown = showBurstAndGlow("eft_ui_08", 450);
    // A size also means that the pet panel and the pet exist, so both are used below without
    // another check.
    if (!shown) return;
    const platform::Size size = *shown;
    const std::string code = _data->getBase() ? JsonField::textOr(*_data->getBase(), "code1", "") : "";
    // Entering the scene again would otherwise stack a second picture on the first.
    if (_hero) _hero->removeFromParent();
    auto picture = platform::Sprite::create("pet/comCard/" + code + "_c.png");
    // Anchored at the middle of its lower edge, the picture stands on the panel's bottom; z-order
    // 1 puts it in front of the glow.
    picture->setAnchorPoint(platform::Vec2(0.5f, 0));
    picture->setScale(0.8f);
    picture->setPosition(size.width / 2, 0);
    petPanel->addChild(picture, 1);
    _hero = picture;
}

void GradeSuccess::releaseEffects() {}

bool GradeSuccess::onTouch_(TouchType type) {
    // Touches before the end of the wait are taken but do nothing.
    if (type != TouchType::ENDED || !_ready) return true;
    // When the swallow layer is not shown, the dialog stays open and the guide does not advance.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return true;
    if (g_guideManager) g_guideManager->nextStep();
    // Both answers are worked out before hide(), so nothing after it reads the dialog's members.
    const bool last = _data && g_clientDB && _data->getGrade() == g_clientDB->getMaxAdvance(_data->getConfigID());
    const bool lineUp = _source && *_source == kSourceLineUp;
    hide();
    // Only the pet's highest grade leads back to the genius view, and not when the dialog was
    // opened from the line-up.
    if (last && !lineUp && g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "genius"}, {"view", "GeniusView"}});
    return true;
}

void GradeSuccess::onEnter() {
    TipBase::onEnter();
    // Registered on entry and removed in onExit() under the same name, so the guide knows the
    // dialog only while it is in the scene.
    if (g_guideManager) g_guideManager->register_(kGuideName, shared_from_this());
    showEffects();
    readyAfterWait();
}

// Ends the opening wait: the continue mark appears, and `_ready` lets onTouch_() act from then on.
void GradeSuccess::readyAfterWait() {
    delayCall(kWaitSeconds, [this] {
        if (auto mark = part("clickContinue")) {
            mark->setVisible(true);
            // Clears what the mark held, so that only one blinking hint is in it.
            mark->removeAllChildren();
            if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
                mark->addChild(blink);
                if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
            }
        }
        _ready = true;
        _touchSwitch.on();
    });
}

void GradeSuccess::onExit() {
    // A view change in the first second must not leave the scene deaf.
    _touchSwitch.on();
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    releaseEffects();
    TipBase::onExit();
}
