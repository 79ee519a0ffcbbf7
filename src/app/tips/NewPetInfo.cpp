/*
 * Shows one pet's details as a tip and builds them again when another pet is turned to. create()
 * makes the tip and binds its buttons; setPetInfo then picks the mode, prepares the card or the
 * pages and hands over to setData. That builds the base panel and the sections, and stack() puts
 * the open ones into a new scroll view. The arrows go through turnTo and swipes through
 * touchListener; both set _currentIndex, the place in _petList counted from 1, before they call
 * setData.
 */
#include "app/tips/NewPetInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/common/c_Base.h"
#include "app/common/c_PetCamp.h"
#include "app/common/c_petTypes.h"
#include "app/components/TeamPageView.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_itemDetaileCell.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "engine/StringHelper.h"
#include "engine/TextFormat.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

constexpr int kTextSkillTitle = 101272;
constexpr int kTextDesTitle = 101273;
constexpr int kTextBaseTitle = 101274;
constexpr int kTextAwakeTitle = 101284;
constexpr platform::Vec2 kRedPointAt{52, 15};
constexpr int kRedPointZ = 10;
constexpr int kScrollZ = 10;
constexpr float kDesTextWidth = 520;


// The sections' widgets, found in the section's own layout: several sections name their
// title alike.
std::shared_ptr<platform::ui::Text> textOf(const std::shared_ptr<platform::Node>& root, const std::string& name) {
    return platform::ui::findPart<platform::ui::Text>(root, name, "NewPetInfo");
}

void setTextIn(const std::shared_ptr<platform::Node>& root, const std::string& name, const std::string& value) {
    if (auto label = textOf(root, name)) label->setString(value);
}

std::shared_ptr<platform::ui::Button> buttonOf(const std::shared_ptr<platform::Node>& root, const std::string& name) {
    return platform::ui::findPart<platform::ui::Button>(root, name, "NewPetInfo");
}

// The button grows from `normal` to `pressed` while held.
void pressScales(const std::shared_ptr<platform::ui::Button>& button, float normal, float pressed) {
    if (!button) return;
    button->setScale(normal);
    button->setPressedActionEnabled(true);
    button->setZoomScale(pressed / normal);
}

void enable(const std::shared_ptr<platform::ui::Button>& button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    button->setBright(on);
}

int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

std::string valueText(double value) { return TextFormat::numberText(value); }

}  // namespace

const std::vector<std::string>& NewPetInfo::sectionKinds() {
    // These strings are the keys of _built, and stack() looks them up by the same spelling: one
    // changed only here would drop its section without a message. The order on the screen is set
    // by stack(), not by this list.
    static const std::vector<std::string> kinds = {"petSkill", "petPotential", "petAwake",
                                                   "petAwakeTalent", "petFate", "petTalnet"};
    return kinds;
}

NewPetInfo::NewPetInfo() {
    _bAni = false;
    if (g_petManager) _petList = g_petManager->getTeamPetList();
    auto root = platform::ui::LayoutReader::load(kLayout);
    if (!root) return;
    root->setAnchorPoint(platform::Vec2(0, 0));
    root->setPosition(0, 0);
    addChild(root, 1);
    _node = root;
    adoptLayout(root);

    auto& director = platform::Director::getInstance();
    const platform::Size visible = director.getVisibleSize();
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float offsetX = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    const float left = (visible.width - 640) / 2;
    if (auto head = part("Panel_head")) head->setPosition(left, 645 + sub);
    if (auto middle = part("Panel_middle")) middle->setPosition(left, 642 + sub);
    // The tip as a whole moves right by the side offset; the frame stays on the screen.
    if (auto frame = part("Panel_50")) frame->setPositionX(frame->getPositionX() - offsetX);
    if (auto bg = part("imgBg")) bg->setPositionX(bg->getPositionX() + offsetX);

    if (auto name = part<platform::ui::Text>("petName")) name->enableOutline({0, 0, 0, 255}, 1);
    if (auto camp = part("nodeCamp")) c_Base::createNodeFromNode_ccs(camp, "c_PetCamp");
    if (auto type = part("nodeType")) c_Base::createNodeFromNode_ccs(type, "c_petTypes");
    if (auto skill = part("Panel_skill")) {
        setTextIn(skill, "lblTitle", texts::get(kTextSkillTitle));
        if (auto title = textOf(skill, "lblTitle")) title->enableOutline({0, 0, 0, 255}, 2);
        skill->setVisible(false);
    }
    if (auto des = part("Panel_des")) {
        setTextIn(des, "lblTitle", texts::get(kTextDesTitle));
        if (auto title = textOf(des, "lblTitle")) title->enableOutline({0, 0, 0, 255}, 2);
        // The width has to be set before setData measures the text, since the wrapped height
        // decides how tall the panel becomes.
        if (auto text = textOf(des, "petDes")) text->getVirtualRenderer()->setMaxLineWidth(kDesTextWidth);
    }

    // The listeners are attached by bindControls, once the tip is owned: a callback
    // guarded here, before anyone holds the tip, would never run.
    auto on = [this](const std::string& name, std::function<void()> fn) {
        auto button = part<platform::ui::Button>(name);
        if (button) _clicks.emplace_back(button, std::move(fn));
        return button;
    };
    pressScales(on("btnLeft", [this] { onLeftBtnClick(); }), 1, 1.1f);
    pressScales(on("btnRight", [this] { onRightBtnClick(); }), 1, 1.1f);
    auto sound = on("soundBtn", [this] { onSoundBtnClick(); });
    pressScales(sound, 1, 1.1f);
    if (sound) sound->setLocalZOrder(kTopZ);
    auto replace = on("Button_replace", [this] { onReplaceBtnClick(); });
    pressScales(replace, 1.2f, 1.4f);
    if (replace) {
        replace->loadTextureNormal(kReplaceImage);
        if (auto effect = getAnim("scene", kReplaceEffect)) {
            const platform::Size size = replace->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            replace->addChild(effect, 1);
        }
    }
    auto remove = on("Button_remove", [this] { onRemoveBtnClick(); });
    pressScales(remove, 1.2f, 1.4f);
    if (remove) remove->setVisible(false);

    _closeBtn = platform::ui::Button::create(kCloseNormal, kClosePressed);
    _closeBtn->setName("btnClose");
    _closeBtn->setPosition(640 - 42.5f, visible.height - 46);
    _clicks.emplace_back(_closeBtn, [this] { onClickBack(); });
    addChild(_closeBtn, kTopZ);
}

NewPetInfo::~NewPetInfo() = default;

// The way to make a working tip: the constructor only collects the button handlers in _clicks, so
// a tip made without bindControls would not react to those buttons.
std::shared_ptr<NewPetInfo> NewPetInfo::create() {
    auto tip = std::make_shared<NewPetInfo>();
    tip->bindControls();
    return tip;
}

void NewPetInfo::bindControls() {
    for (auto& [button, fn] : _clicks)
        button->addClickEventListener(whileAlive([fn = std::move(fn)](Widget*) { fn(); }));
    _clicks.clear();
}

// Answers from _stacked, not from _built: a section that was made but is closed for this pet or
// role level gives null.
std::shared_ptr<platform::Node> NewPetInfo::section(const std::string& kind) const {
    auto it = _stacked.find(kind);
    return it == _stacked.end() ? nullptr : it->second;
}

void NewPetInfo::setPetInfo(const std::shared_ptr<Pet>& pet, int infoType) { setPetInfo(pet, infoType, {}); }

void NewPetInfo::setPetInfo(const std::shared_ptr<Pet>& pet, int infoType, AllyIcon allyIcon) {
    if (!pet || !_node) return;
    _infoType = infoType == Browsing || infoType == Ally ? infoType : Single;
    _allyIcon = std::move(allyIcon);
    _data = pet;
    if (_infoType == Single) {
        for (const char* name : {"btnLeft", "btnRight", "Panel_bottom"})
            show(name, false);
        // With the bottom bar hidden the list may reach lower. stack() reads this height, so it is
        // set before setData runs.
        _extraHeight = kSingleExtraHeight;
        showCard();
    } else if (_infoType == Ally) {
        showCard();
    } else {
        // A pet with a standby place is paged among the standby pets; the others keep the team
        // list taken in the constructor.
        if (pet->getStandbyPos() != 0 && g_petManager) _petList = g_petManager->getStandbyPetList();
        // A pet that is not in the list it would page through (a list changed since, or
        // an opener that passed another pet) is the only page: no place of it is guessed.
        if (getCurrentPetIndex() == 0) _petList = {pet};
        // The pages must exist before setData, which turns the view to the pet's own page on its
        // first run.
        createPageView();
    }
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    if (auto bg = part<Widget>("imgMidBg"))
        bg->setContentSize(platform::Size(640, kMiddleBgHeight + sub + _extraHeight));
    setData(pet);
    // With a callback the tip offers remove at 220 and replace at 420 in one row and hides the
    // arrows, whatever the mode.
    if (_allyIcon) {
        auto remove = part("Button_remove");
        auto replace = part("Button_replace");
        if (remove) {
            remove->setVisible(true);
            remove->setPosition(220, 57);
        }
        if (replace) replace->setPosition(420, 57);
        for (const char* name : {"btnLeft", "btnRight"})
            show(name, false);
    }
}

std::shared_ptr<platform::Node> NewPetInfo::cardPicture(const Pet& pet, float scale) {
    const Json* row = pet.getBase();
    auto picture = platform::ui::ImageView::create();
    picture->loadTexture(UIHelper::getIconResByCode(row ? JsonField::textOr(*row, "code1", "") : "", 1).value_or(""));
    // Every card picture has the one card size.
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize(kCardSize);
    picture->setAnchorPoint(platform::Vec2(0.5f, 0));
    picture->setScale(scale);
    return picture;
}

void NewPetInfo::showCard() {
    auto panel = part("Panel_pet");
    if (!panel || !_data) return;
    panel->removeAllChildren();
    auto card = cardPicture(*_data, 0.8f);
    card->setName("petCard");
    card->setPosition(panel->getContentSize().width / 2, 0);
    panel->addChild(card);
}

void NewPetInfo::createPageView() {
    auto head = part("Panel_head");
    if (!head) return;
    const platform::Size size = head->getContentSize();
    _pageView = TeamPageView::create();
    _pageView->setContentSize(platform::Size(size.width - 90, 320));
    _pageView->setPosition(45, 0);
    // One page per pet in the order of _petList keeps the two in step: page 0 is _petList[0] and
    // counts as index 1.
    for (const auto& pet : _petList) {
        auto page = platform::ui::Layout::create();
        page->setContentSize(platform::Size(size.width - 90, size.height));
        auto card = cardPicture(*pet, 0.9f);
        card->setName("petCard");
        card->setPosition((size.width - 100) / 2, -50);
        page->addChild(card);
        _pageView->addPage(page);
    }
    _pageView->addEventListener(whileAlive([this](platform::ui::PageView* view, platform::ui::PageView::EventType) {
        touchListener(view->getCurrentPageIndex());
    }));
    head->addChild(_pageView);
}

// Gives the place counted from 1, and 0 for a pet that is not in the list. Pets are compared by
// id, so another record of the same pet is still found: with ids 7, 9 and 12, a pet of id 9 gives
// 2.
int NewPetInfo::getCurrentPetIndex() const {
    if (!_data) return 0;
    for (size_t i = 0; i < _petList.size(); ++i)
        if (_petList[i] && _petList[i]->getID() == _data->getID()) return static_cast<int>(i) + 1;
    return 0;
}

void NewPetInfo::touchListener(int pageIndex) {
    // Cleared before the checks: after an arrow press the page arrives with the index turnTo has
    // already set, so the method returns early, and the arrows would otherwise stay blocked.
    _isPageAction = false;
    const int index = pageIndex + 1;
    if (index == _currentIndex || index < 1 || index > static_cast<int>(_petList.size())) return;
    _currentIndex = index;
    setData(_petList[index - 1]);
}

// The base panel, the sections and the scroll view are made anew on each call, while the
// description panel from the layout is kept and moved into the new list.
void NewPetInfo::setData(const std::shared_ptr<Pet>& pet) {
    if (!pet || !_node) return;
    _data = pet;
    auto des = part("Panel_des");
    if (_scrollView) {
        // The panel must leave the old list before that is removed, or it would go off the tip
        // with it, while stack() asks for the panel again.
        if (des) des->reparent(_node);
        _scrollView->removeFromParent();
        _scrollView.reset();
    }
    // Index 0 means that no place is known yet, so this runs for the first pet; later the arrows
    // and swipes set the index. The page view has to be turned to match: a pet at index 3 needs
    // page 2.
    if (_infoType == Browsing && _currentIndex == 0) {
        _currentIndex = getCurrentPetIndex();
        if (_isFirstEnter && _pageView && _currentIndex > 0) {
            _pageView->setCurrentPageIndex(_currentIndex - 1);
            _isFirstEnter = false;
        }
    }

    // A pet without a table row reads its defaults from this empty object. It is a named local
    // because row refers to it until the end of the method.
    const Json empty = Json::object();
    const Json& row = pet->getBase() ? *pet->getBase() : empty;
    const auto quality = UIHelper::Quality::fromJson(row.value("quality", Json()));
    auto name = part<platform::ui::Text>("petName");
    if (name) {
        std::string shown = JsonField::textOr(row, "name", "");
        if (pet->getGrade() > 0) shown += "  +" + std::to_string(pet->getGrade());
        name->setString(shown);
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
    }
    // The type is read as a number, so the picture's name is always a plain one.
    const int64_t deviation = pet->getDeviation();
    if (auto type = part<platform::ui::ImageView>("ImgType")) {
        type->loadTexture("pet/petRelated/petType_" + std::to_string(deviation) + ".png");
        // Measured after the new name is set, because the icon stands 20 left of the text's left
        // edge: a name at 320 and 100 wide puts it at 250.
        if (name) type->setPositionX(name->getPositionX() - name->getContentSize().width / 2 - 20);
    }
    if (auto* camp = c_Base::viewOf<c_PetCamp>(part("nodeCamp").get())) camp->setCamp(pet->getCamp(), 0.6f);
    if (auto* types = c_Base::viewOf<c_petTypes>(part("nodeType").get())) types->setType(deviation);

    createPetBaseInfo(pet);
    // Cleared first, so a section that fails to build is left out by stack() instead of showing
    // the last pet's.
    _built.clear();
    for (const std::string& kind : sectionKinds()) setInfo(pet, kind);
    if (des) {
        if (auto text = textOf(des, "petDes")) {
            text->setString(JsonField::textOr(row, "instruction", ""));
            // The panel closes the list: it grows with its text below the title.
            const float textHeight = text->getContentSize().height;
            const float titleHeight = 40;
            // A text 60 high makes the panel 40 + 60 + 20 = 120: the title's centre is at 100, and
            // the text hangs from 80 and ends at 20.
            des->setContentSize(platform::Size(des->getContentSize().width, titleHeight + textHeight + 20));
            if (auto title = textOf(des, "lblTitle"))
                title->setPositionY(des->getContentSize().height - titleHeight / 2);
            text->setAnchorPoint(platform::Vec2(0, 1));
            text->setPosition(40, des->getContentSize().height - titleHeight);
        }
    }
    // A pet that cannot awaken must drop the attribute panel of the pet shown before. The order
    // matters too, as stack() needs the panel ready.
    const bool awakeOpen = pet->canAwake();
    if (awakeOpen) createPetAwakeAttrInfo();
    else _awakeAttrInfo.reset();
    stack(awakeOpen);
    updateRedPoint();
}

// Lays the built parts out from top to bottom. The base panel is required and comes first, so
// items is not empty when items.back() is read below.
void NewPetInfo::stack(bool awakeOpen) {
    auto middle = part("Panel_middle");
    auto des = part("Panel_des");
    if (!middle || !_baseInfo) return;
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    _stacked.clear();
    struct Item {
        std::shared_ptr<platform::Node> node;
        float x;
    };
    std::vector<Item> items;
    const float baseX = (640 - _baseInfo->getContentSize().width) / 2;
    items.push_back({_baseInfo, baseX});
    auto add = [&](const std::string& kind, float x) {
        auto it = _built.find(kind);
        if (it == _built.end() || !it->second) return;
        items.push_back({it->second, x});
        _stacked[kind] = it->second;
    };
    add("petSkill", baseX);
    if (isPortanialOpen()) add("petPotential", baseX);
    if (awakeOpen && _awakeAttrInfo) {
        const float awakeX = (640 - _awakeAttrInfo->getContentSize().width) / 2;
        add("petAwake", baseX);
        items.push_back({_awakeAttrInfo, awakeX});
        add("petAwakeTalent", awakeX);
    }
    add("petFate", baseX);
    add("petTalnet", baseX);

    // The description is counted too, although it is placed apart from the others, or the list
    // could not be scrolled to its end.
    float total = des ? des->getContentSize().height : 0;
    for (const Item& item : items) total += item.node->getContentSize().height;
    const float viewHeight = kScrollHeight + _extraHeight + sub;
    _scrollView = platform::ui::ScrollView::create();
    _scrollView->setName("petInfoScroll");
    _scrollView->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setContentSize(platform::Size(640, viewHeight));
    // The lower edge goes down by just what the height gains, so the upper edge stays at
    // kScrollHeight whatever the screen or mode.
    _scrollView->setPosition(0, -(_extraHeight + sub));
    // Heights count from the bottom, so a short list must fill the view to begin at its top. With
    // a view of 600, parts of 300 and 200 and a description of 80, the inner height is 600: the
    // parts land at 300 and 100, and the description hangs from 100 down to 20.
    const float innerHeight = std::max(total, viewHeight);
    _scrollView->setInnerContainerSize(platform::Size(640, innerHeight));
    auto inner = _scrollView->getInnerContainer();
    float top = innerHeight;
    for (const Item& item : items) {
        top -= item.node->getContentSize().height;
        item.node->setAnchorPoint(platform::Vec2(0, 0));
        item.node->setPosition(item.x, top);
        inner->addChild(item.node);
    }
    if (des) {
        // Below the talents section's lower left corner (the last one stacked).
        des->setAnchorPoint(platform::Vec2(0, 1));
        des->reparent(inner);
        des->setPosition(items.back().x, top);
    }
    middle->addChild(_scrollView, kScrollZ);
    _scrollView->jumpToTop();
}

// Builds one section and files it in _built under its kind; it is not on the screen until stack()
// takes it. When the cell cannot be made, the kind stays out of _built and the result is 0.
float NewPetInfo::setInfo(const std::shared_ptr<Pet>& pet, const std::string& kind) {
    auto cell = c_Base::createNode_ccs("l_itemDetaileCell");
    auto* view = cell ? c_Base::viewOf<l_itemDetaileCell>(cell.get()) : nullptr;
    if (!view) return 0;
    view->setItemDetaile(pet, kind, true,
                         Json{{"bg", kSectionFrame},
                              {"frameWidth", 600},
                              {"lineInterval", 4},
                              {"lineWidth", 530},
                              {"lineX", 40},
                              {"idex", _currentIndex}});
    cell->setTouchEnabled(false);
    cell->setSwallowTouches(false);
    cell->setAnchorPoint(platform::Vec2(0, 0));
    cell->setPosition(20, 5);
    const platform::Size size = cell->getContentSize();
    auto layer = platform::ui::Layout::create();
    layer->setName(kind);
    // The layer leaves 20 on each side and 5 below the cell: a cell of 600 by 100 gives a layer of
    // 640 by 105.
    layer->setContentSize(platform::Size(size.width + 40, size.height + 5));
    layer->addChild(cell);
    if (kind == "petFate") {
        // The fates open the pet's fate page; the touch goes on to the scroll view.
        layer->setTouchEnabled(true);
        layer->setSwallowTouches(false);
        layer->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            using Type = Widget::TouchEventType;
            const platform::Vec2 point = type == Type::BEGAN   ? sender->getTouchBeganPosition()
                                         : type == Type::MOVED ? sender->getTouchMovePosition()
                                                               : sender->getTouchEndPosition();
            touchFate(type, point);
        }));
        _fateTarget = layer;
    } else {
        layer->setTouchEnabled(false);
    }
    _built[kind] = layer;
    return size.height + 5;
}

// Tells a tap from a scroll. A touch is marked when it begins, loses the mark once it strays more
// than kFateDragLimit from its start, even if it comes back, and opens the page only if still
// marked at its end.
bool NewPetInfo::touchFate(Widget::TouchEventType type, platform::Vec2 point) {
    using Type = Widget::TouchEventType;
    if (type == Type::BEGAN) {
        _fateBegan = point;
        _fateMarked = true;
        return true;
    }
    if (type == Type::MOVED) {
        if (point.distance(_fateBegan) > kFateDragLimit) _fateMarked = false;
        return true;
    }
    if (type != Type::ENDED || !_fateMarked) return true;
    _fateMarked = false;
    // The layer is held weakly and setData replaces it, so it may be gone by now.
    auto target = std::dynamic_pointer_cast<Widget>(_fateTarget.lock());
    if (!target || !target->hitTest(point) || !_data || !g_petManager || !g_sceneManager) return true;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(target.get());
    const Json empty = Json::object();
    const Json& row = _data->getBase() ? *_data->getBase() : empty;
    auto record = g_petManager->createPetByTypeID(JsonField::wholeOr(row, "ID", 0));
    auto dialog = g_sceneManager->showCCSView(TipManager::DETAIL_BROWSER, g_sceneManager->getTipsLayer());
    if (!dialog) return true;
    // Pages 3 and 4 are both the fate page: a pet without a combo has no combo page.
    const Json* allies = JsonField::find(row, "skill2Ally");
    // A combo means a skill2 other than 0 or a skill2Ally list that is not empty. With neither,
    // the fate page is 3; with either, the combo page takes a place and the fate page is 4.
    const bool noCombo = JsonField::wholeOr(row, "skill2", 0) == 0 && (!allies || allies->empty());
    if (auto* detail = c_Base::viewOf<l_DetailedInfo>(dialog.get())) detail->initWithData(record, noCombo ? 3 : 4);
    return true;
}

// Loads a fresh panel each time, so the listeners and red points of the last pet go with the old
// one. After a failed load _baseInfo is null, and stack() and updateRedPoint() return at once.
void NewPetInfo::createPetBaseInfo(const std::shared_ptr<Pet>& pet) {
    _baseInfo = platform::ui::LayoutReader::load(kBaseInfoLayout);
    if (!_baseInfo) return;
    _baseInfo->setName("petBaseInfo");
    setTextIn(_baseInfo, "lblTitle", texts::get(kTextBaseTitle));
    if (auto title = textOf(_baseInfo, "lblTitle")) title->enableOutline({0, 0, 0, 255}, 2);
    const std::pair<const char*, int> labels[] = {{"lvLabel", 101278},     {"speedLabel", 101279},
                                                  {"hpLabel", 101280},     {"attackLabel", 101281},
                                                  {"defenseLabel", 101282}, {"magicDefLabel", 101283}};
    for (const auto& [label, text] : labels) setTextIn(_baseInfo, label, texts::caption(text));
    for (int n = 1; n <= 3; ++n) {
        auto button = buttonOf(_baseInfo, "Button_" + std::to_string(n));
        if (!button) continue;
        // The captions follow the base title's number: buttons 1 to 3 take 101275 to 101277. The
        // same n tells onChangeView which page to open.
        button->setTitleText(texts::get(101274 + n));
        pressScales(button, 1, 1.1f);
        button->addClickEventListener(whileAlive([this, n](Widget*) { onChangeView(n); }));
    }
    const Json* row = pet->getBase();
    const int64_t id = JsonField::wholeOr(row, "ID", 0);
    if (g_clientDB) enable(buttonOf(_baseInfo, "Button_2"), pet->getGrade() < g_clientDB->getMaxAdvance(id));
    // A system without a set level gives nullopt and counts as open. With a level of 30, a role of
    // 29 finds the button off and one of 30 finds it on.
    std::optional<int64_t> cultureLevel =
        g_systemModelManager ? g_systemModelManager->getSystemOpenTeamLv(kCultureSystem) : std::nullopt;
    enable(buttonOf(_baseInfo, "Button_3"), !cultureLevel || roleLevel() >= *cultureLevel);

    pet->updateAttInfo();
    const PetAttr& sum = pet->getSumAttr();
    // The role level stands as the cap: at 37/40 the pet can still rise, while at 40/40
    // onChangeView refuses.
    setTextIn(_baseInfo, "lvValue", std::to_string(pet->getLevel()) + "/" + std::to_string(roleLevel()));
    setTextIn(_baseInfo, "attackValue", valueText(sum._atk));
    setTextIn(_baseInfo, "defenseValue", valueText(sum._def1));
    setTextIn(_baseInfo, "hpValue", valueText(sum._hp));
    setTextIn(_baseInfo, "magicDefValue", valueText(sum._def2));
    setTextIn(_baseInfo, "speedValue", valueText(sum._speed));
}

// Reads _data, so setData has to set that first. The values belong to the pet's type and awakening
// level; without the client's table they stay 0.
void NewPetInfo::createPetAwakeAttrInfo() {
    _awakeAttrInfo = platform::ui::LayoutReader::load(kAwakeAttrLayout);
    if (!_awakeAttrInfo || !_data) return;
    _awakeAttrInfo->setName("petAwakeAttrInfo");
    setTextIn(_awakeAttrInfo, "lblTitle", texts::get(kTextAwakeTitle));
    if (auto title = textOf(_awakeAttrInfo, "lblTitle")) title->enableOutline({0, 0, 0, 255}, 2);
    const std::pair<const char*, int> labels[] = {
        {"atkLabel", 101281}, {"hpLabel", 101280}, {"defLabel", 101282}, {"ndefLabel", 101283}};
    for (const auto& [label, text] : labels) setTextIn(_awakeAttrInfo, label, texts::caption(text));
    double attack = 0, hp = 0, defence = 0;
    if (g_clientDB) std::tie(attack, hp, defence) = g_clientDB->getPetAwakeAttr(_data->getConfigID(), _data->getAwakeLevel());
    setTextIn(_awakeAttrInfo, "atkValue", valueText(attack));
    setTextIn(_awakeAttrInfo, "hpValue", valueText(hp));
    // Attribute type 5 raises both defences.
    setTextIn(_awakeAttrInfo, "defValue", valueText(defence));
    setTextIn(_awakeAttrInfo, "ndefValue", valueText(defence));
}

bool NewPetInfo::isPortanialOpen() const {
    // A missing level counts as 0, so the section is then open at any role level.
    const std::optional<int64_t> level = g_clientDB ? g_clientDB->getPortantial() : std::nullopt;
    return roleLevel() >= level.value_or(0);
}

void NewPetInfo::updateRedPoint() {
    // The red points go on the buttons of the current base panel, so this has to run after
    // createPetBaseInfo has replaced it. A point without a reason is hidden, not left out.
    if (!_baseInfo || !_data) return;
    const bool marks[] = {g_petManager && g_petManager->isPetCanGradeByPetData(*_data),
                          g_petManager && g_petManager->isPetCanAdvancedByPetData(*_data)};
    for (int n = 1; n <= 2; ++n) {
        auto button = buttonOf(_baseInfo, "Button_" + std::to_string(n));
        if (!button) continue;
        if (auto dot = lazy::addRedPoint(button, kRedPointAt, kRedPointZ)) {
            dot->setName("redPoint");
            dot->setVisible(marks[n - 1]);
        }
    }
}

// The index counts from 1. Left at the first pet and right at the last do nothing, since the list
// does not wrap round.
void NewPetInfo::turnTo(int index) {
    if (index < 1 || index > static_cast<int>(_petList.size()) || index == _currentIndex) return;
    // Set before the data and the scroll, so that the page's arrival finds the same index in
    // touchListener and does not build the pet a second time.
    _currentIndex = index;
    setData(_petList[index - 1]);
    if (!_pageView) return;
    _pageView->scrollToPage(index - 1);
    // Until the page has settled further presses wait.
    _isPageAction = _pageView->isTurning();
}

void NewPetInfo::onLeftBtnClick() {
    if (_isPageAction) return;
    turnTo(_currentIndex - 1);
}

void NewPetInfo::onRightBtnClick() {
    if (_isPageAction) return;
    turnTo(_currentIndex + 1);
}

void NewPetInfo::onSoundBtnClick() {
    if (!_data || !g_audioManager) return;
    const std::optional<Json> row = g_petManager ? g_petManager->getPetItem(_data->getConfigID()) : std::nullopt;
    const std::string dubbing = row ? JsonField::textOr(*row, "dubbing", "") : std::string();
    // The voice's name comes from a table an update may replace: only a plain name
    // joins the path.
    if (!StringHelper::isPlainFileName(dubbing)) {
        platform::Log::warning("pet info: voice \"{}\" of pet {} is not a plain file name", dubbing,
                               _data->getConfigID());
        return;
    }
    // Stops the voice of an earlier press, so that the two do not overlap. The path and handle
    // kept next are what onExit gives back.
    g_audioManager->stopSound(_audioHdl);
    _audioRes = "audio/pet/" + dubbing + ".mp3";
    _audioHdl = g_audioManager->playEffect(_audioRes);
}

// n is the button's number and the page to open. A refused of 0 means no objection: with pet and
// role both at 40, n = 1 sets kTextLevelAtRole, the message is shown and the view does not change.
void NewPetInfo::onChangeView(int n) {
    if (!_data) return;
    int refused = 0;
    if (n == 1 && _data->getLevel() >= roleLevel()) refused = kTextLevelAtRole;
    if (n == 2 && _data->isGradeMax()) refused = kTextGradeMax;
    if (n == 3 && _data->isTrainMax()) refused = kTextTrainMax;
    if (refused) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(refused));
        return;
    }
    // The development view finds the pet by its server id: a record does not travel in
    // the view data.
    Json data{{"selViewIndex", n}, {"data", _data->getID()}, {"idex", _currentIndex}};
    if (_infoType == Browsing) data["source"] = kZhenRong;
    if (g_sceneManager)
        g_sceneManager->NewChangeView({{"folder", "genius"}, {"view", "FuncsView"}, {"footerStyle", "in"}}, data);
}

void NewPetInfo::onReplaceBtnClick() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    // The opener's callback comes first and gets 1 for replace, while removal sends 2. Without one
    // the choice goes out as an event with the pet's server id and its index.
    if (_allyIcon) {
        _allyIcon(1);
    } else if (g_gameContext && _data) {
        g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETCHANGEFROMPETINFO},
                                        {"param", {{"data", _data->getID()}, {"idex", _currentIndex}}}});
    }
    removeFromParent();
}

void NewPetInfo::onRemoveBtnClick() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    if (_allyIcon) _allyIcon(2);
    removeFromParent();
}

void NewPetInfo::onClickBack() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    removeFromParent();
}

void NewPetInfo::onExit() {
    // A voice is given back only if one was played, since the path stays empty until then. Doing
    // it here covers each way the tip leaves the stage, not just the close button.
    if (!_audioRes.empty() && _audioHdl && g_audioManager) g_audioManager->releaseSoundByRes(_audioRes, _audioHdl);
    TipBase::onExit();
}
