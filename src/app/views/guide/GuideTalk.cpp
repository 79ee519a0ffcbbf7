/*
 * Draws one dialogue line at a time and, when the line brings one, a reward beside it. showDialog
 * hides the last speaker, lets placeSpeaker choose the new one and set _indent, then builds a
 * fresh text label from that indent. The overload with a reward draws the line first and then
 * hands over to showRewardList or showSingleReward, which record in _reward what is up; hideReward
 * reads that state to pick the way out. Icons and labels of a reward are held weakly, since the
 * scene tree owns them and a list icon removes itself. The tutorial manager reaches all this
 * through three functions registered at start-up.
 */
#include "app/views/guide/GuideTalk.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

namespace {
// The tutorial's dialogue steps ask for the box through the manager, which cannot see views.
const bool registered = [] {
    GuideManager::setTalkMaker(
        []() -> platform::NodePtr { return platform::ui::create<GuideTalk>(); },
        [](platform::Node& box, const GuideManager::TalkLine& line) {
            auto* talk = dynamic_cast<GuideTalk*>(&box);
            if (!talk) return;
            // A list wins over a single reward when a line carries both.
            if (line.rewardList) return talk->showDialog(line.speaker, line.text, line.side, *line.rewardList);
            if (!line.reward) return talk->showDialog(line.speaker, line.text, line.side);
            // The single reward is packed into a Json object with `id`, so it takes the same
            // overload as a list and is told apart there by its shape.
            talk->showDialog(line.speaker, line.text, line.side,
                             {{"id", line.reward->id}, {"title", line.reward->title}, {"desc", line.reward->desc}});
        },
        [](platform::Node& box, std::function<void()> done) {
            auto* talk = dynamic_cast<GuideTalk*>(&box);
            // A box of another type gives false, which tells the manager that `done` will not be
            // called.
            return talk && talk->hideReward(std::move(done));
        });
    return true;
}();

constexpr int64_t kDefaultPet = 10002;
// The narrator has no portrait but does have a name plate, and it shows this pet's name.
constexpr int64_t kNarratorNamePet = 10009;
constexpr float kSideX = 110;
constexpr platform::Color4B kOutline{0, 0, 0, 255};
constexpr int kRewardZ = 20;
constexpr float kPortraitWindow = 200;  // the cut-out portrait's window without its own size

// Kinds whose rewards come in numbers: soul stones, items, equipment and relic fragments,
// awake items. The others (a pet, a piece of equipment, a relic) are one of a kind.
bool countsKind(int kind) { return kind == 2 || kind == 4 || kind == 5 || kind == 7 || kind == 8; }

platform::NodePtr makeIcon(int64_t typeID) {
    auto icon = c_Base::create("c_Icon");
    if (!icon) icon = platform::Node::create();  // the reward still takes its place
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(typeID, c_Icon::ShowNoName);
    return icon;
}

std::shared_ptr<platform::Label> rewardLabel(const std::string& text, float size) {
    auto label = platform::Label::createWithSystemFont(text, "", size);
    label->enableOutline(kOutline, 2);
    return label;
}

std::optional<platform::Json> petRow(int64_t typeID) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseDataByID(typeID).first;
}

std::string petField(int64_t typeID, const char* key) {
    auto row = petRow(typeID);
    return row ? platform::JsonField::textOr(*row, key, "") : std::string();
}

// A pet's name column holds a text id.
std::string petName(int64_t typeID) {
    // An empty result covers both a missing database and a missing row. A non-empty one therefore
    // proves g_clientDB is set, which the last line relies on.
    const std::string id = petField(typeID, "name");
    // Text that is not purely digits is returned as the name itself: "200" is looked up as a text
    // id, "Pet 2" is shown as it stands.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return id;
    return g_clientDB->getTextByID(std::stoll(id));
}
}  // namespace

void GuideTalk::init() {
    // Without the layout neither _panel nor _rewardHolder is made, which is why both showDialog
    // overloads check for the layout again before touching them.
    if (!hasLayout()) return;
    if (auto bg = part("imgBg")) bg->setLocalZOrder(-100);
    if (auto plate = part("imgName")) plate->setLocalZOrder(10);
    // The layout's own label stays hidden for good; showDialog makes the label that is seen.
    show("lblText", false);
    if (auto arrow = part("imgArrow")) lazy::moveEver(arrow, 0.5f, 5);
    _panel = part("Panel");
    // From here on _panel can be used without a check, because the root takes its place.
    if (!_panel) _panel = root();
    const auto screen = platform::Director::getInstance().getVisibleSize();
    _rewardHolder = platform::Node::create();
    // The 155 to the left is undone by the x of 155 that the list's labels use, so those labels
    // sit on the middle line. On a 1136 by 640 screen with no offset the holder is at (413, 520)
    // and the labels at x 568.
    _rewardHolder->setPosition(
        {screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) - 155, screen.height / 2 + 200});
    addChild(_rewardHolder, kRewardZ);
}

// Shows the one look that fits the speaker and sets _indent, which showDialog reads right
// afterwards for the text's width and place. It expects the old portrait and figure to be hidden
// already, so the narrator can simply return.
void GuideTalk::placeSpeaker(std::optional<int64_t> speaker, bool right) {
    const float width = platform::Director::getInstance().getVisibleSize().width;
    const float x = right ? width - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) - kSideX : kSideX;
    const int64_t who = speaker.value_or(kDefaultPet);
    _indent = 260;
    if (who == kNarrator) {
        _indent = 0;
        return;
    }
    if (who == kGuideFigure) {
        // The figure is made once and then moved and shown again; an empty node kept after a
        // failed load also means the load is not tried again.
        if (!_figure) {
            _figure = getAnim("scene", "eft_ui_yindao");
            if (!_figure) _figure = platform::Node::create();  // the figure's place still holds
            _panel->addChild(_figure);
        }
        _figure->setVisible(true);
        _figure->setPosition({x, 0});
        _figure->setScaleX(right ? -1.f : 1.f);
        return;
    }
    const std::string code = petField(who, "code1");
    auto image = platform::Sprite::create("pet/comCard/" + code + "_c.png");
    // The old portrait leaves the tree before the lookup because it carries the name "imgPet" too,
    // and a search by that name could find it instead of the layout's slot.
    if (_portrait) _portrait->removeFromParent();
    auto slot = part("imgPet");
    _portrait = image;
    _portrait->setName("imgPet");
    (slot && slot->getParent() ? slot->getParent() : _panel.get())->addChild(_portrait);
    // The slot is hidden, not removed: its parent is where the next portrait will be added.
    if (slot) slot->setVisible(false);
    _portrait->setPosition({x, 0});
    _portrait->setScale(0.7f);
    // Must follow setScale, which sets both axes and would wipe out the mirroring.
    _portrait->setScaleX(right ? -0.7f : 0.7f);
}

void GuideTalk::showDialog(std::optional<int64_t> speaker, const std::string& text, int side) {
    if (!hasLayout()) return;
    // Any side of 1 or below, zero included, counts as left.
    const bool right = side > 1;
    // Both are hidden first, since the new speaker may use either one or neither.
    if (_portrait) _portrait->setVisible(false);
    if (_figure) _figure->setVisible(false);
    placeSpeaker(speaker, right);

    // The arrow goes to the side away from the speaker.
    if (auto arrow = part("imgArrow")) arrow->setPositionX(right ? 50.f : 590.f);
    const int64_t who = speaker.value_or(kDefaultPet);
    if (auto plate = part("imgName")) {
        plate->setScaleX(right ? -1.f : 1.f);
        plate->setPositionX(right ? 525.f : 115.f);
        plate->setVisible(who != kGuideFigure);
    }
    if (auto name = part<platform::ui::Text>("lblName")) {
        // For the guide figure the label keeps its previous name, as the plate is hidden.
        if (who != kGuideFigure)
            name->setString(petName(who == kNarrator ? kNarratorNamePet : who));
        // The plate is mirrored for the right side; its name reads the right way round.
        name->setScaleX(right ? -1.f : 1.f);
    }

    const float width = platform::Director::getInstance().getVisibleSize().width;
    const float offset = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    if (_text) _text->removeFromParent();
    _text = platform::Label::createWithSystemFont(text, "", 20);
    _text->setTextColor({255, 255, 255, 255});
    _text->setAlignment(platform::TextHAlignment::Left, platform::TextVAlignment::Top);
    _text->enableOutline(kOutline, 2);
    // The offset is taken off twice, once for each screen edge. With a width of 1136, an offset of
    // 40 and a pet speaking, the text wraps at 1136 - 260 - 30 - 80 = 766.
    _text->setWidth(width - _indent - 30 - 2 * offset);
    if (right) {
        // Anchored at its top corner, the label keeps its first line at y 140 and grows downwards
        // as it wraps. On the right the anchor is the right corner, so the indent is measured from
        // the speaker's side.
        _text->setAnchorPoint({1, 1});
        _text->setPosition({width - _indent - offset, 140});
    } else {
        _text->setAnchorPoint({0, 1});
        _text->setPosition({_indent, 140});
    }
    _panel->addChild(_text, 1);
}

void GuideTalk::showDialog(std::optional<int64_t> speaker, const std::string& text, int side,
                           const platform::Json& reward) {
    showDialog(speaker, text, side);
    // The line above returns quietly without a layout, but the reward code needs _rewardHolder.
    if (!hasLayout()) return;
    // clearReward runs inside the two branches, so a reward of any other shape leaves an earlier
    // one standing.
    if (reward.is_array()) {
        clearReward();
        showRewardList(reward);
    } else if (reward.is_object() && reward.contains("id")) {
        clearReward();
        showSingleReward(reward);
    }
}

std::vector<platform::NodePtr> GuideTalk::rewardItems() const {
    std::vector<platform::NodePtr> items;
    for (const auto& weak : _items)
        if (auto item = weak.lock()) items.push_back(item);
    return items;
}

// Takes down either kind of reward without asking which was shown. Nodes that have already removed
// themselves fail to lock and are skipped, and the holder itself stays for the next list.
void GuideTalk::clearReward() {
    for (auto& weak : _items)
        if (auto item = weak.lock()) item->removeFromParent();
    _items.clear();
    for (auto& weak : _singleLabels)
        if (auto label = weak.lock()) label->removeFromParent();
    _singleLabels.clear();
    if (auto icon = _rewardIcon.lock()) icon->removeFromParent();
    _rewardIcon.reset();
    if (_rewardHolder) {
        _rewardHolder->removeChildByTag(kListTitleTag);
        _rewardHolder->removeChildByTag(kListDescTag);
    }
    _reward = Reward::None;
}

void GuideTalk::showRewardList(const platform::Json& rewards) {
    int k = 0;
    for (const auto& reward : rewards) {
        if (!reward.is_object()) continue;
        // Counts from 1 and only for usable entries, so a skipped entry leaves no gap in the grid
        // or in the timing.
        ++k;
        const int64_t id = platform::JsonField::wholeOr(reward, "objectID", 0);
        // Whole-number division gives rows of four: k = 4 is row 1, column 4, and k = 5 is (5 + 3)
        // / 4 = row 2, column 1, placed at (-20, -180).
        const int row = (k + 3) / 4;
        const int column = k - 4 * (row - 1);
        auto icon = makeIcon(id);
        if (countsKind(ClientDB::kindOf(id)))
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                view->setCount(platform::JsonField::numberOr(reward, "objectCount", 0));
        icon->setTag(k);
        icon->setPosition({120.f * static_cast<float>(column - 1) - 20, 60.f - 120.f * static_cast<float>(row)});
        icon->setScale(0.01f);
        _rewardHolder->addChild(icon);
        _items.push_back(icon);
        // Each icon waits 0.2 seconds longer than the one before, so they pop in turn; the fifth
        // starts at 1 second and is full size at 1.3. The callback holds its icon weakly because
        // the icon owns the action, and a strong pointer would make the icon keep itself alive.
        icon->runAction(platform::Sequence::create(
            {platform::DelayTime::create(0.2f * static_cast<float>(k)), platform::ScaleTo::create(0.3f, 1),
             platform::CallFunc::create([weak = std::weak_ptr<platform::Node>(icon)] {
                 auto node = weak.lock();
                 if (!node) return;
                 if (auto burst = getAnim("", "eft_ui_01", std::string("burst"), true)) node->addChild(burst);
                 if (g_audioManager) g_audioManager->playEffectByConfig("WAR_REW_SOUND");
             })}));
    }
    _reward = Reward::List;
    // The y of the last row's icons, from which the labels hang: five rewards give -180, so the
    // title is at -280 and the description's top at -300.
    const float bottom = 60.f - 120.f * static_cast<float>((k + 3) / 4);
    auto title = rewardLabel(texts::get(kListTitleText), 30);
    title->setPosition({155, bottom - 100});
    _rewardHolder->addChild(title, 0, kListTitleTag);
    auto desc = rewardLabel(texts::get(kListDescText), 24);
    desc->setHorizontalAlignment(platform::TextHAlignment::Center);
    desc->setDimensions(450, 150);
    desc->setAnchorPoint({0.5f, 1});
    desc->setPosition({155, bottom - 120});
    _rewardHolder->addChild(desc, 0, kListDescTag);
}

void GuideTalk::showSingleReward(const platform::Json& reward) {
    const auto screen = platform::Director::getInstance().getVisibleSize();
    const platform::Vec2 centre{screen.width / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X),
                                screen.height / 2};
    auto icon = makeIcon(platform::JsonField::wholeOr(reward, "id", 0));
    icon->setPosition(centre);
    icon->setScale(0.01f);
    // Added to the box itself rather than to the holder, because its place is counted from the
    // screen's middle; one z higher keeps it above the holder.
    addChild(icon, kRewardZ + 1);
    _rewardIcon = icon;
    auto title = rewardLabel(platform::JsonField::textOr(reward, "title", ""), 30);
    title->setPosition({centre.x, centre.y - 80});
    addChild(title, kRewardZ + 1);
    auto desc = rewardLabel(platform::JsonField::textOr(reward, "desc", ""), 24);
    desc->setHorizontalAlignment(platform::TextHAlignment::Center);
    desc->setDimensions(450, 150);
    desc->setAnchorPoint({0.5f, 1});
    desc->setPosition({centre.x, centre.y - 110});
    addChild(desc, kRewardZ + 1);
    // These labels have no tags, unlike the list's, so clearReward finds them through these
    // pointers.
    _singleLabels = {title, desc};
    _reward = Reward::Single;
    std::weak_ptr<platform::Node> weakIcon = icon;
    // The glow waits until the icon is full size and goes one z below it. The callback needs both
    // guards: whileAlive for the box, and the weak pointer for an icon that was cleared meanwhile.
    icon->runAction(platform::Sequence::create(
        {platform::DelayTime::create(0.2f), platform::ScaleTo::create(0.3f, 1),
         platform::CallFunc::create(whileAlive([this, weakIcon] {
             auto node = weakIcon.lock();
             if (!node) return;
             if (auto glow = getAnim("", "eft_ui_43")) {
                 glow->setPosition(node->getPosition());
                 addChild(glow, node->getLocalZOrder() - 1);
             }
         }))}));
}

bool GuideTalk::hideReward(std::function<void()> callback) {
    const Reward shown = _reward;
    _reward = Reward::None;  // a second call finds nothing to hide
    if (shown == Reward::Single) {
        auto icon = _rewardIcon.lock();
        if (!icon) return false;
        // Ends a growth still under way, which would otherwise pull the scale against the
        // shrinking; a glow not yet added is then never added.
        icon->stopAllActions();
        // The spawn lasts as long as its longest part, so the callback comes after 0.2 + 0.5 = 0.7
        // seconds.
        icon->runAction(platform::Sequence::create(
            {platform::DelayTime::create(0.2f),
             platform::Spawn::create({platform::ScaleTo::create(0.3f, 0.01f),
                                      platform::MoveTo::create(0.5f, platform::Vec2(-100, -100))}),
             platform::CallFunc::create(std::move(callback))}));
        return true;
    }
    if (shown != Reward::List) return false;
    // Keeps each surviving icon with its original number from 1, so its delay matches its place in
    // the list even when others are gone.
    std::vector<std::pair<int, platform::NodePtr>> left;
    for (size_t i = 0; i < _items.size(); ++i)
        if (auto item = _items[i].lock()) left.emplace_back(static_cast<int>(i) + 1, item);
    if (left.empty()) return false;
    for (size_t i = 0; i < left.size(); ++i) {
        const auto& [k, item] = left[i];
        if (k == 1)
            for (int tag : {kListTitleTag, kListDescTag})
                if (auto label = _rewardHolder->getChildByTag(tag)) label->setVisible(false);
        // The callback hangs on the last survivor alone, so it runs once. That icon also has the
        // longest delay: with five icons it ends after 0.5 + 1 = 1.5 seconds.
        const bool last = i + 1 == left.size();
        item->stopAllActions();
        std::vector<platform::FiniteTimeActionPtr> steps = {
            platform::DelayTime::create(0.1f * static_cast<float>(k)),
            platform::Spawn::create({platform::ScaleTo::create(1, 0.3f),
                                     platform::MoveTo::create(0.3f, platform::Vec2(-500, -1000)),
                                     platform::FadeOut::create(1)})};
        if (last) steps.push_back(platform::CallFunc::create(callback));
        // Removal comes last, since leaving the tree can stop the icon's own sequence before a
        // later step runs.
        steps.push_back(platform::RemoveSelf::create());
        item->runAction(platform::Sequence::create(std::move(steps)));
    }
    return true;
}

std::shared_ptr<platform::ClippingNode> GuideTalk::createClippingPet(int64_t petID) {
    std::optional<platform::Json> place;
    if (g_clientDB) place = g_clientDB->getBaseVoById("avatarcoordinates", petID);
    // The default window of 200 by 200 serves both a pet without a row and a row without the size.
    const float width = place ? static_cast<float>(platform::JsonField::numberOr(*place, "width", kPortraitWindow))
                              : kPortraitWindow;
    const float height = place ? static_cast<float>(platform::JsonField::numberOr(*place, "height", kPortraitWindow))
                               : kPortraitWindow;
    auto stencil = platform::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {width, height}, platform::Color4F(1, 1, 1, 1));
    auto clip = platform::ClippingNode::create(stencil);
    clip->setContentSize({width, height});
    auto card = platform::Sprite::create("pet/comCard/" + petField(petID, "code1") + "_c.png");
    // The row's x and y shift the card from the window's middle: a width of 200 and an x of 15 put
    // it at 115.
    card->setPosition({width / 2 + (place ? static_cast<float>(platform::JsonField::numberOr(*place, "x", 0)) : 0.f),
                       height / 2 + (place ? static_cast<float>(platform::JsonField::numberOr(*place, "y", 0)) : 0.f)});
    card->setScale(place ? static_cast<float>(platform::JsonField::numberOr(*place, "scale", 1)) : 1.f);
    clip->addChild(card);
    return clip;
}
