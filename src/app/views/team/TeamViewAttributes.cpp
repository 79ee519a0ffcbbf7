// The team screen's attributes: name, level and the five values of the current pet, the
// team fight point, the red points, and the change display that tells what changed
// against the snapshot shared with the formation dialog while the values count up.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/tips/StrengthenMasters.h"
#include "app/utility/lazy.h"
#include "app/views/team/ArrangeTeam.h"
#include "app/views/team/TeamView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kRedPointImage = "ui/public/public_551.png";
constexpr const char* kRedPointName = "redPoint";
constexpr float kLineSpacing = 30, kLineX = 320;
// Counted from the start of a change display until updateCurrentPetInfo saves a new snapshot. The
// count-up first ticks at 2.1 seconds, after that save, so each ChangeLine carries its own pre and
// cur instead of reading the snapshot.
constexpr float kRefreshSeconds = 1.8f;


std::shared_ptr<platform::Label> outlined(const std::string& shown, float size, const platform::Color4B& colour) {
    auto label = platform::Label::createWithSystemFont(shown, "Arial", size);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 255}, 1);
    return label;
}

}  // namespace

// The base row's name is either plain text or a text id written in digits. Digits are looked up in
// g_clientDB, anything else is returned as it stands, and so are the digits when there is no
// database. A pet without a base row gets an empty name.
std::string TeamView::nameOf(const Pet& pet) {
    const std::string name = (pet.getBase() ? JsonField::textOr(*pet.getBase(), "name", "") : std::string());
    auto id = JsonField::wholeFromText(name);
    return id && g_clientDB ? g_clientDB->getTextByID(*id) : name;
}

// The order of these five is a contract: kValueNames, the snapshot's record, entry types 11 to 15
// and kTextAttrLines are all indexed by it. The stored sum is read without recalculating, so a
// caller that needs fresh values runs updateAttInfo first.
std::array<double, 5> TeamView::attributesOf(const Pet& pet) {
    const PetAttr& sum = pet.getSumAttr();
    return {sum._atk, sum._def1, sum._hp, sum._def2, sum._speed};
}

// The index is only checked against the range 1 to G_BATTLE_PET_MAX_COUNT. What gets redrawn is
// _currentPet, whichever position was passed.
void TeamView::updatePetInfo(int index, bool withBase) {
    if (index < 1 || index > G_BATTLE_PET_MAX_COUNT) return;
    updateFriend();
    if (withBase) updateBaseInfo();
    updateEquipInfo();
}

// With useSnapshot the five values are drawn as they were before a change and the snapshot is left
// alone, so a running count-up still starts from the old numbers. Without it the attributes are
// recalculated, drawn and saved as the new snapshot. Without a current pet the old contents stay
// on the screen.
void TeamView::updateBaseInfo(bool useSnapshot) {
    if (!_currentPet) return;
    UpdateTeamFightPoint();
    const int64_t q = _currentPet->getQuality();
    const platform::Color4B colour(UIHelper::getLabelColorByQuality(q));
    auto name = part<platform::ui::Text>("petName");
    auto grade = part<platform::ui::Text>("gradeLabel");
    if (name) {
        name->setString(nameOf(*_currentPet));
        name->setTextColor(colour);
    }
    if (grade) {
        grade->setTextColor(colour);
        grade->setVisible(_currentPet->getGrade() > 0);
        grade->setString("+" + std::to_string(_currentPet->getGrade()));
        // Measured after setString, because the width depends on the new text. Half the width on
        // either side of the name's position gives its edges: at x 200 and width 80 the grade goes
        // to 244 and the type icon below to 150.
        if (name) grade->setPositionX(name->getPositionX() + name->getContentSize().width / 2 + 4);
    }
    if (auto type = part<platform::Sprite>("Pet_Type_Icon")) {
        type->setTexture("pet/petRelated/petType_" + std::to_string(_currentPet->getDeviation()) + ".png");
        if (name) type->setPositionX(name->getPositionX() - name->getContentSize().width / 2 - 10);
    }
    // The awakening stars.
    if (auto panel = part("Panel_awake")) {
        // Whole division, one star for each ten awakening levels: level 37 lights three stars, and
        // level 50 or more lights all five.
        const int64_t stars = _currentPet->getAwakeLevel() / 10;
        for (int k = 1; k <= 5; ++k)
            if (auto star = part<platform::Sprite>("Image_star" + std::to_string(k)))
                star->setTexture(k <= stars ? "ui/public/public_051.png" : "ui/public/public_050.png");
    }
    std::array<double, 5> shown{};
    if (!useSnapshot) {
        // Must come before attributesOf, which only reads the stored sum.
        _currentPet->updateAttInfo();
        shown = attributesOf(*_currentPet);
    } else {
        shown = g_petCalculateManager ? g_petCalculateManager->getChangeSnapshot().record : attributesOf(*_currentPet);
    }
    // The cast drops the fraction, so 1234.9 is shown as 1234. labelAction truncates the same way,
    // which keeps the count-up's last number equal to a fresh drawing.
    for (size_t i = 0; i < kValueNames.size(); ++i)
        if (auto value = part<platform::ui::Text>(kValueNames[i])) value->setString(std::to_string(static_cast<int64_t>(shown[i])));
    if (auto level = part<platform::ui::Text>("lvValue"))
        level->setString(std::to_string(_currentPet->getLevel()) + "/" +
                         std::to_string(g_selfModel ? g_selfModel->getLevel() : 0));
    // Saving while the old values are displayed would replace the state that changeEntries still
    // has to compare with.
    if (!useSnapshot) saveStatus();
}

// Slots 1 to 4 hold equipment and 5 to 6 hold holy pieces, each with its own drawing method. An
// empty holy slot calls UpdateTeamFightPoint again, which floats another difference only if the
// point has moved since the call here.
void TeamView::updateEquipInfo() {
    UpdateTeamFightPoint();
    for (int slot = 1; slot <= 4; ++slot) updateEquip_equip_(_currentPet, slot);
    for (int slot = 5; slot <= 6; ++slot) updateEquip_holy_(_currentPet, slot);
}

// Stores the state that the next change display is measured against: the team's fates, the current
// pet's master levels and its five attributes. Calling it between a change and
// showPropertyChangeAction would make the differences vanish. Without a current pet only the fates
// are handed over.
void TeamView::saveStatus() {
    if (!g_petCalculateManager) return;
    if (!_currentPet) {
        g_petCalculateManager->saveChangeSnapshot(ArrangeTeam::getAllFriends(_teamPetList));
        return;
    }
    g_petCalculateManager->saveChangeSnapshot(ArrangeTeam::getAllFriends(_teamPetList),
                                              g_petCalculateManager->getMasterLevels(*_currentPet),
                                              attributesOf(*_currentPet));
}

// Ends a change display: the state reached becomes the snapshot, so the next display reports only
// what changes from here on.
void TeamView::updateCurrentPetInfo() {
    updateFriend();
    saveStatus();
}

// Lists the differences between the snapshot and the present state in the order they are shown:
// team change, new fates, master levels, one-key lines, attributes. The type tells
// createChangePropertyLabel what to draw: 1 for a fate, 2 to 5 for a master, -1 for a ready-made
// line, 11 to 15 for an attribute. With no current pet, manager or saved fates there is nothing to
// compare and the list is empty.
std::vector<TeamView::ChangeEntry> TeamView::changeEntries(const std::shared_ptr<Pet>& pet, bool teamChanged) {
    std::vector<ChangeEntry> entries;
    if (!_currentPet || !g_petCalculateManager) return entries;
    const auto& snapshot = g_petCalculateManager->getChangeSnapshot();
    if (!snapshot.allFriends) return entries;
    // Master levels and the piece count come from _currentPet even when another pet is passed; the
    // parameter only chooses whose attributes are compared.
    const auto levels = g_petCalculateManager->getMasterLevels(*_currentPet);
    const size_t pieces = g_equipManager ? g_equipManager->getEquipByPetID(_currentPet->getID()).size() : 0;
    if (teamChanged) entries.push_back(ChangeEntry{});
    for (const auto& [key, fate] : ArrangeTeam::getAllFriends(_teamPetList)) {
        // Only fates missing from the snapshot are reported. A fate that was lost produces no
        // entry.
        if (snapshot.allFriends->count(key)) continue;
        ChangeEntry entry;
        entry.type = 1;
        entry.index = fate.index;
        entry.name = fate.name;
        entry.txt = fate.txt;
        entry.quality = fate.quality;
        entries.push_back(entry);
    }
    // At this point the list holds just the team entry and the fates, so the later groups keep
    // their place behind them. The stable sort leaves fates with the same index in the order they
    // were found.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChangeEntry& a, const ChangeEntry& b) { return a.index < b.index; });
    // Master levels are reported only with all four pieces worn, the same condition
    // onBtnStrengthClick sets for its dialog, and only when a level rose above the saved one.
    if (pieces == 4)
        for (size_t kind = 0; kind < 4; ++kind)
            if (levels[kind] > snapshot.allMaster[kind]) {
                ChangeEntry entry;
                // The four kinds become types 2 to 5; createMasterLabels subtracts the 2 again to
                // pick the text.
                entry.type = static_cast<int>(kind) + 2;
                entry.level = levels[kind];
                entries.push_back(entry);
            }
    if (onekeyStrong) {
        for (const auto& line : oneKeyStrongDesc) {
            ChangeEntry entry;
            entry.type = -1;
            entry.line = line;
            entries.push_back(entry);
        }
        // OnykeySuccessStrong sets the flag just before it starts a display. Clearing it here
        // keeps later displays from repeating the same lines.
        onekeyStrong = false;
    }
    const std::shared_ptr<Pet>& changed = pet ? pet : _currentPet;
    // Recalculated first, otherwise the sum could still hold the values from before the change and
    // every difference would be zero.
    changed->updateAttInfo();
    const auto now = attributesOf(*changed);
    for (size_t i = 0; i < now.size(); ++i) {
        ChangeEntry entry;
        // Index 0 to 4 becomes type 11 to 15. All five are added, changed or not;
        // createChangePropertyLabel drops those without a whole difference.
        entry.type = static_cast<int>(i) + 11;
        entry.pre = snapshot.record[i];
        entry.cur = now[i];
        entries.push_back(entry);
    }
    return entries;
}

// Has to run while the snapshot still describes the state before the change, so callers invoke it
// ahead of any refresh that saves a new one. Each difference becomes a line that pops up, waits
// and flies to the part it concerns, and attribute lines also start the count-up of their value.
// Without a saved snapshot nothing happens.
void TeamView::showPropertyChangeAction(const std::shared_ptr<Pet>& pet, bool teamChanged) {
    if (!_currentPet || !g_petCalculateManager || !g_petCalculateManager->getChangeSnapshot().allFriends) return;
    // A new display cancels the count-up and the refresh of the last one.
    _scheduleList.clear();
    _refreshLater = platform::Registration();
    const auto entries = changeEntries(pet, teamChanged);
    // Lines of an earlier display that are still in flight belong to their parent nodes and remove
    // themselves when their sequence ends; only the references are dropped here.
    _labelAllList.clear();
    for (const auto& entry : entries)
        if (auto line = createChangePropertyLabel(entry)) _labelAllList.push_back(line);

    auto strengthen = part("button_strengthen");
    const float n = static_cast<float>(_labelAllList.size());
    for (size_t k = 1; k <= _labelAllList.size(); ++k) {
        auto& line = _labelAllList[k - 1];
        auto target = line->target.lock();
        // A line without a target, such as the team change, is placed beside the strengthen
        // button. If that is missing as well, the line is skipped.
        auto parent = target ? target->getParent() : (strengthen ? strengthen->getParent() : nullptr);
        if (!parent) continue;
        // The first line stands highest: three lines get y 90, 60 and 30. Unchanged attributes
        // never entered the list, so they leave no gap.
        line->node->setPosition(kLineX, kLineSpacing * n - kLineSpacing * static_cast<float>(k - 1));
        line->node->setScale(0);
        parent->addChild(line->node, kChangeLineZ);
        // Popping up and waiting take 1.3 seconds and the flight 0.65, so a line removes itself
        // after about 1.95 seconds, shortly before the first count-up tick.
        std::vector<platform::FiniteTimeActionPtr> steps = {platform::ScaleTo::create(0.2f, 1.3f),
                                                            platform::ScaleTo::create(0.1f, 1.0f),
                                                            platform::DelayTime::create(1.0f)};
        if (target) {
            // The line was added to the target's own parent, so the target's position can be used
            // directly as the destination. Fate lines stop beside the friend's picture, the others
            // half their height above the target.
            platform::Vec2 to = target->getPosition();
            if (line->type == 1)
                to += platform::Vec2(80, 20);
            else
                to.y += line->node->getContentSize().height / 2;
            steps.push_back(platform::Spawn::create(
                {platform::MoveTo::create(0.6f, to), platform::ScaleTo::create(0.65f, 0.1f)}));
        } else {
            steps.push_back(platform::Spawn::create(
                {platform::MoveBy::create(0.6f, platform::Vec2(0, 100)), platform::FadeOut::create(0.65f)}));
        }
        steps.push_back(platform::RemoveSelf::create());
        line->node->runAction(platform::Sequence::create(std::move(steps)));
        if (line->type >= 11) showLabelAction(line);
    }
    // Scheduled even if no line was made, so the snapshot catches up with changes too small to
    // show. Keeping the registration in a member lets the next display cancel it.
    _refreshLater = platform::Director::getInstance().getScheduler().performWithDelayGlobal(
        whileAlive([this] { updateCurrentPetInfo(); }), kRefreshSeconds);
}

// Builds the node for one entry and notes the part it flies to. Null means nothing to show, which
// happens for an attribute whose change is under one whole point; the caller leaves such an entry
// out.
std::shared_ptr<TeamView::ChangeLine> TeamView::createChangePropertyLabel(const ChangeEntry& entry) {
    auto line = std::make_shared<ChangeLine>();
    line->type = entry.type;
    line->index = entry.index;
    if (entry.type >= 11 && entry.type <= 15) {
        const auto difference = static_cast<int64_t>(entry.cur - entry.pre);
        if (difference == 0) return nullptr;
        line->node = createOneLabelOfProperty(difference, entry.type - 10);
        line->target = part(kValueNames[static_cast<size_t>(entry.type - 11)]);
        line->pre = entry.pre;
        line->cur = entry.cur;
        // The count-up starts at the old value and labelAction advances this field, leaving pre
        // and cur as they were.
        line->running = entry.pre;
    } else if (entry.type == -1) {
        auto label = platform::Label::createWithSystemFont(entry.line, "Arial", 26);
        label->setTextColor({255, 255, 255, 255});
        line->node = label;
        line->target = part("button_strengthen");
    } else if (entry.type == 0) {
        line->node = outlined(texts::get(kTextTeamChange), 30, {255, 255, 255, 255});
    } else if (entry.type == 1) {
        RichLabel::Params params;
        params.fontSize = 24;
        params.dimensions = platform::Size(640, 30);
        auto label = RichLabel::create(params);
        // The line is rich text, so the fate's name and description pass through escapePlayerText
        // before they are placed in it; the quality's colour is inserted as it is.
        label->setLabelString(texts::get(kTextFateLine,
                                                                   UIHelper::getLabelColorHexByQuality(entry.quality),
                                                                   RichLabel::escapePlayerText(entry.name),
                                                                   RichLabel::escapePlayerText(entry.txt)));
        auto holder = platform::Node::create();
        const platform::Size size = label->getLabelSize();
        // Shifts the text by half its size so that its middle lies on the holder's origin, and the
        // holder's scaling then works around the middle. A label of 200 by 30 is placed at (-100,
        // 15).
        label->setPosition(-size.width / 2, size.height / 2);
        holder->addChild(label);
        line->node = holder;
        // The last digit of the index names the friend's node: index 23 flies to friend_3. The
        // sort in changeEntries uses the whole index.
        line->target = part("friend_" + std::to_string(entry.index % 10));
    } else {
        line->node = createMasterLabels(entry.level, entry.type);
        line->target = part("button_strengthen");
    }
    line->node->setName("changeLine");
    return line;
}

// Lays three differently coloured labels in a row centred on the holder. The total width has to be
// known first: widths 100, 20 and 60 start at -90 and put the labels at -90, 10 and 30. The type
// must be 2 to 5, since it indexes kTextMasters.
std::shared_ptr<platform::Node> TeamView::createMasterLabels(int64_t level, int type) const {
    std::vector<std::shared_ptr<platform::Label>> parts = {
        outlined(texts::get(kTextMasters[static_cast<size_t>(type - 2)]), 30, {255, 255, 0, 255}),
        outlined(std::to_string(level), 30, {0, 255, 0, 255}), outlined(texts::get(kTextMasterLevel), 30, {255, 255, 255, 255})};
    auto holder = platform::Node::create();
    float width = 0;
    for (const auto& label : parts) width += label->getContentSize().width;
    float x = -width / 2;
    for (const auto& label : parts) {
        label->setAnchorPoint(platform::Vec2(0, 0.5f));
        label->setPosition(x, 0);
        x += label->getContentSize().width;
        holder->addChild(label);
    }
    return holder;
}

// Kind runs from 1 to 5. The sign is written as part of the text and the number without it, so -35
// ends in " - 35" and is red. The caller has already dropped a difference of 0.
std::shared_ptr<platform::Label> TeamView::createOneLabelOfProperty(int64_t difference, int kind) const {
    const bool gain = difference > 0;
    return outlined(texts::get(kTextAttrLines[static_cast<size_t>(kind - 1)]) + (gain ? " + " : " - ") +
                        std::to_string(gain ? difference : -difference),
                    30, gain ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255));
}

// Lets the value swell between 1.5 and 1.9 seconds, when the line arrives, then counts it up in
// twenty ticks from 2.1 to 4.0 seconds.
void TeamView::showLabelAction(const std::shared_ptr<ChangeLine>& line) {
    if (auto value = line->target.lock())
        value->runAction(platform::Sequence::create({platform::DelayTime::create(1.5f), platform::ScaleTo::create(0.2f, 1.3f),
                                                     platform::ScaleTo::create(0.2f, 1.0f)}));
    // A tenth of the change, rounded down. A rise of 55 steps by 5; a rise of 19 steps by 1 and
    // needs all twenty ticks, because the first one still shows the old value. A fall of 5 gives
    // -1, so a step of 0 only occurs for rises below 10.
    const double step = std::floor((line->cur - line->pre) / 10);
    auto& scheduler = platform::Director::getInstance().getScheduler();
    // Every tick holds the shared line, so clearing _labelAllList does not take it away. The
    // registrations are collected so that a new display can cancel the ticks still to come.
    for (int k = 1; k <= 20; ++k)
        _scheduleList.push_back(scheduler.performWithDelayGlobal(
            whileAlive([this, line, step] { labelAction(*line, step); }), 2.0f + 0.1f * static_cast<float>(k)));
}

// Draws the running value first and advances it afterwards. Running may pass cur, so the shown
// number is clamped, from above for a rise and from below for a fall: from 100 to 155 the twelfth
// tick reaches 155 and the later ones repeat it.
void TeamView::labelAction(ChangeLine& line, double step) {
    double shown = line.running;
    if (step > 0)
        shown = std::min(shown, line.cur);
    else
        shown = std::max(shown, line.cur);
    // A rise too small to step shows its end at once.
    if (step == 0) shown = line.cur;
    if (auto value = std::dynamic_pointer_cast<platform::ui::Text>(line.target.lock()))
        value->setString(std::to_string(static_cast<int64_t>(shown)));
    line.running += step;
}

// Shows the fight point and floats the difference from the last one shown, which lbl remembers.
// Going from 5000 to 5200 floats a green "+200"; a fall brings its minus sign from to_string.
void TeamView::UpdateTeamFightPoint() {
    if (!g_petManager) return;
    zhanliUpdate = g_petManager->getTeamFightPoint(true);
    const int64_t difference = zhanliUpdate - lbl;
    auto fight = part<platform::ui::Text>("zhanlilbl");
    if (difference != 0) {
        // Updated even when the text is missing, so the same difference is not announced by a
        // later call.
        lbl = zhanliUpdate;
        if (fight && fight->getParent()) {
            const bool rose = difference > 0;
            auto label = platform::Label::createWithSystemFont((rose ? "+" : "") + std::to_string(difference), "Arial", 24);
            label->setName("fightDifference");
            label->setTextColor(rose ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255));
            label->setPosition(fight->getPosition() + platform::Vec2(50, 50));
            fight->getParent()->addChild(label, kChangeLineZ);
            label->runAction(platform::Sequence::create({platform::MoveTo::create(1, fight->getPosition()),
                                                         platform::ScaleTo::create(2, 0), platform::RemoveSelf::create()}));
        }
    }
    if (fight) fight->setString(lazy::intToString(static_cast<double>(zhanliUpdate)));
}

// The master levels dialog needs all four pieces. A missing equipment manager counts as none worn
// and leads to the same message.
void TeamView::onBtnStrengthClick() {
    if (!_currentPet) return;
    const size_t pieces = g_equipManager ? g_equipManager->getEquipByPetID(_currentPet->getID()).size() : 0;
    if (pieces < 4) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextTooFewPieces));
        return;
    }
    if (!g_tipManager) return;
    auto tip = std::make_shared<StrengthenMasters>();
    tip->setData(_currentPet);
    g_tipManager->addChild(tip, kChangeLineZ);
}

std::shared_ptr<platform::Node> TeamView::redPointOf(const std::shared_ptr<platform::Node>& holder) const {
    return holder ? holder->getChildByName(kRedPointName) : nullptr;
}

// The point is made the first time it is needed and afterwards only shown or hidden, so repeated
// refreshes never add a second one. Its place, 10 units in from the top right corner, is worked
// out once from the holder's size at that moment.
void TeamView::showRedPoint(const std::shared_ptr<platform::Node>& holder, bool shown) {
    if (!holder) return;
    auto point = holder->getChildByName(kRedPointName);
    if (!point) {
        if (!shown) return;
        point = platform::Sprite::create(kRedPointImage);
        point->setName(kRedPointName);
        const platform::Size size = holder->getContentSize();
        point->setPosition(size.width - 10, size.height - 10);
        holder->addChild(point, kChangeLineZ);
    }
    point->setVisible(shown);
}

void TeamView::updateRedPoint() {
    if (g_petManager) {
        // The cards' test asks each position whether a pet could join it. Listing the
        // candidates weighs every free pet's fates: it is done once for the ten cards
        // (cards 7 to 10 always ask for it).
        const bool anyCandidate = !g_petManager->getUnTeamPetList().empty();
        for (int position = 1; position <= G_BATTLE_PET_MAX_COUNT && position <= static_cast<int>(_nodeList.size());
             ++position) {
            // The pet's own advance and grade tests are asked only when nobody could join this
            // position. Positions count from 1, _nodeList from 0.
            bool shown = g_petManager->isPetCanIntoTeam(position, anyCandidate);
            if (!shown)
                if (auto pet = g_petManager->getTeamPetByPos(position))
                    shown = g_petManager->isPetCanAdvancedByPetData(*pet) || g_petManager->isPetCanGradeByPetData(*pet);
            showRedPoint(_nodeList[static_cast<size_t>(position - 1)], shown);
        }
    }
    for (int slot = 1; slot <= 6; ++slot) {
        bool shown = false;
        // Without a current pet all six points go out. Holy slots 5 and 6 are asked about as types
        // 1 and 2.
        if (_currentPet)
            shown = slot <= 4 ? g_equipManager && g_equipManager->isTypeEquipCanWear(_currentPet->getID(), slot)
                              : g_holyManager && g_holyManager->isTypeHolyCanWear(_currentPet->getID(), slot - 4);
        showRedPoint(part("equipBg_" + std::to_string(slot)), shown);
    }
    if (auto awake = part("awake_btn"))
        showRedPoint(awake, _currentPet && awake->isVisible() && _currentPet->isAwakeNeedOK(true));
    // While the system is closed, or its state is unknown, the point is left as it was rather than
    // hidden.
    if (g_systemModelManager && g_systemModelManager->isSystemOpen(kBattlePetSystem).value_or(false))
        showRedPoint(part("ProjectNode_1"), _currentPet && battlePetCanImprove(*_currentPet));
}

bool TeamView::battlePetCanImprove(const Pet& pet) {
    if (!g_battlePetManager) return false;
    const BattlePetManager& manager = *g_battlePetManager;
    auto worn = manager.getPetByPetID(pet.getID());
    // An empty ally slot: a free battle pet of a kind not worn yet, and an ally slot open.
    if (!worn) return manager.hasPetFree(true) && manager.getMaxAllyPetNum() > manager.getAllyPetNum();
    if (!manager.hasPetFree()) return false;
    // A worn one: a stronger free battle pet of a kind the formation does not hold, or of
    // the worn one's own kind.
    std::vector<int64_t> deployedKinds;
    for (const auto& deployed : manager.getPetByTeamPos()) deployedKinds.push_back(BattlePetManager::kindOf(*deployed));
    const int64_t wornKind = BattlePetManager::kindOf(*worn);
    const double wornPower = JsonField::numberOr(worn->getData(), "power", 0);
    for (const auto& candidate : manager.getFreePetList()) {
        // Equal power is no improvement, so only a strictly stronger candidate goes on to the kind
        // test.
        if (JsonField::numberOr(candidate->getData(), "power", 0) <= wornPower) continue;
        const int64_t kind = BattlePetManager::kindOf(*candidate);
        // The worn kind is tested first because it may itself be among the deployed ones, and
        // replacing it with its own kind adds no duplicate. With kind 3 worn and 3 and 7 deployed,
        // a stronger free 7 is passed over while a stronger free 3 counts.
        if (kind == wornKind || std::find(deployedKinds.begin(), deployedKinds.end(), kind) == deployedKinds.end())
            return true;
    }
    return false;
}
