// The formation dialog's change feedback: after a pet joins, what changed against the
// snapshot taken at the tap (newly active fates, master levels, attribute differences)
// pops up over the grid and flies into the joined pet's cell; then a new snapshot.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/views/team/ArrangeTeam.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int kTextHeadline = 104009, kTextFateLine = 104010, kTextMasterLevel = 104015;
// The order must match getMasterLevels, because showPropertyChangeAction uses one index for both:
// levels[2] is shown with the text kTextMasters[2].
constexpr int kTextMasters[4] = {104011, 104012, 104013, 104014};
// Follows the first four values of mainValues (_atk, _def1, _hp, _def2). Reordering one without
// the other would put the wrong name beside a difference.
constexpr int kTextAttrs[4] = {104016, 101074, 104017, 101075};
constexpr int kFeedbackZ = 1000;
constexpr float kLineSize = 30, kLineStep = 30, kLineX = 320, kLineBaseY = 320;
// Counted from the start of the effect. A line pops for 1.3 seconds and then flies for up to 0.65,
// so the new snapshot comes shortly before the lines are removed at about 1.95.
constexpr float kResnapshotSeconds = 1.8f;


std::shared_ptr<platform::Label> outlined(const std::string& shown, const platform::Color4B& colour) {
    auto label = platform::Label::createWithSystemFont(shown, "Arial", kLineSize);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 255}, 1);
    return label;
}

// Three labels in one centred row.
std::shared_ptr<platform::Node> row(const std::vector<std::shared_ptr<platform::Label>>& parts) {
    // The first pass sums the widths and the second lays the parts out from minus half of that
    // sum, so the row is centred on the holder's origin. Widths 60, 20 and 40 give left edges at
    // -60, 0 and 20.
    auto holder = platform::Node::create();
    float width = 0;
    for (const auto& part : parts) width += part->getContentSize().width;
    float x = -width / 2;
    for (const auto& part : parts) {
        part->setAnchorPoint(platform::Vec2(0, 0.5f));
        part->setPosition(x, 0);
        x += part->getContentSize().width;
        holder->addChild(part);
    }
    return holder;
}

// The shared snapshot's five values; the dialog shows the first four.
std::array<double, 5> mainValues(const Pet& pet) {
    // The saved record is compared with these values index by index, so the order has to stay the
    // same on both sides.
    const PetAttr& sum = pet.getSumAttr();
    return {sum._atk, sum._def1, sum._hp, sum._def2, sum._speed};
}

}  // namespace

// Collects the active groups of the team, keyed by pet ID and group number, such as "57+2". The
// key decides what counts as new later: a fate is new when the same pet's same group was not
// active in the snapshot. Entries of the team must not be null.
std::map<std::string, PetCalculateManager::ActiveFate> ArrangeTeam::getAllFriends(
    const std::vector<std::shared_ptr<Pet>>& team) {
    std::map<std::string, PetCalculateManager::ActiveFate> fates;
    int64_t p = 0;
    for (const auto& pet : team) {
        // Counted before the skip below, so a pet without groups still uses up its place and the
        // indexes of later pets stay tied to their team position.
        ++p;
        const Json& groups = pet->getAllGroup();
        if (!groups.is_array()) continue;
        const Json row = pet->getBase() ? *pet->getBase() : Json::object();
        // At most eight groups are read, which keeps the index p * 10 + k unique and in team
        // order: the third pet's second group gets 32, and its last possible one, 38, stays below
        // the fourth pet's 41.
        for (size_t k = 1; k <= groups.size() && k <= 8; ++k) {
            const Json& entry = groups[k - 1];
            const std::string group = JsonField::textOr(entry, "group", "");
            if (group.empty() || !entry.value("isActive", false)) continue;
            fates[std::to_string(pet->getID()) + "+" + std::to_string(k)] = {
                JsonField::textOr(row, "name", ""), group, p * 10 + static_cast<int64_t>(k), pet->getQuality()};
        }
    }
    return fates;
}

// Saves the state that the next showPropertyChangeAction compares with. Without a selected pet the
// record is five zeros, so a pet joining an empty cell shows its full values as gains.
void ArrangeTeam::saveFormationStatus() {
    if (!g_petCalculateManager) return;
    if (_selPetData)
        g_petCalculateManager->saveChangeSnapshot(getAllFriends(_teamPetList),
                                                  g_petCalculateManager->getMasterLevels(*_selPetData),
                                                  mainValues(*_selPetData));
    else
        g_petCalculateManager->saveChangeSnapshot(getAllFriends(_teamPetList), std::nullopt,
                                                  std::array<double, 5>{0, 0, 0, 0, 0});
}

// Compares first and animates afterwards. Nothing is shown until a snapshot with fates exists,
// since there would be nothing to compare with.
void ArrangeTeam::showPropertyChangeAction(const std::shared_ptr<Pet>& pet, bool withHeadline) {
    if (!g_petCalculateManager) return;
    const auto& snapshot = g_petCalculateManager->getChangeSnapshot();
    if (!snapshot.allFriends) return;
    _scheduleList.clear();

    struct Entry {
        int64_t index;
        std::shared_ptr<platform::Node> node;
    };
    std::shared_ptr<platform::Node> headline;
    std::vector<Entry> ordered;  // the headline and the new fates, by index
    if (withHeadline) {
        headline = outlined(texts::get(kTextHeadline), {255, 255, 255, 255});
        ordered.push_back({0, headline});
    }
    // Fates that were lost are not reported: the loop runs over the current ones and skips those
    // the snapshot already holds.
    for (const auto& [key, fate] : getAllFriends(_teamPetList)) {
        if (snapshot.allFriends->count(key)) continue;
        RichLabel::Params params;
        params.fontSize = 24;
        params.dimensions = platform::Size(500, 30);
        auto label = RichLabel::create(params);
        label->setLabelString(
            texts::get(kTextFateLine, UIHelper::getLabelColorHexByQuality(fate.quality),
                                                 RichLabel::escapePlayerText(fate.name),
                                                 RichLabel::escapePlayerText(fate.txt)));
        // The label's origin is its top-left corner: shift it so the line is centred.
        auto holder = platform::Node::create();
        const platform::Size size = label->getLabelSize();
        label->setPosition(-size.width / 2, size.height / 2);
        holder->addChild(label);
        ordered.push_back({fate.index, holder});
    }
    // The map hands the fates over in text order of their keys, where "12+1" comes before "9+1".
    // Sorting by index restores team order, and the headline's 0 is below the smallest fate index,
    // 11.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });

    std::vector<std::shared_ptr<platform::Node>> lines;  // in the cell's parent, top to bottom
    // The headline is left out here because it is added to the dialog itself and does not fly to
    // the cell.
    for (const auto& entry : ordered)
        if (entry.node != headline) lines.push_back(entry.node);
    int attributeLines = 0;
    if (pet) {
        // Master levels are compared only for a pet with exactly four pieces of equipment; a level
        // that stayed equal or fell makes no line.
        if (g_equipManager && g_equipManager->getEquipByPetID(pet->getID()).size() == 4) {
            const auto levels = g_petCalculateManager->getMasterLevels(*pet);
            for (size_t kind = 0; kind < 4; ++kind) {
                if (levels[kind] <= snapshot.allMaster[kind]) continue;
                lines.push_back(row({outlined(texts::get(kTextMasters[kind]), {255, 255, 0, 255}),
                                     outlined(std::to_string(levels[kind]), {0, 255, 0, 255}),
                                     outlined(texts::get(kTextMasterLevel), {255, 255, 255, 255})}));
            }
        }
        pet->updateAttInfo();
        const auto now = mainValues(*pet);
        for (size_t i = 0; i < 4; ++i) {
            // The cast cuts off the fraction, so a change of 0.9 counts as none and -3.7 is shown
            // as " - 3". The sign is written separately, which is why a loss is negated for the
            // text.
            const auto difference = static_cast<int64_t>(now[i] - snapshot.record[i]);
            if (difference == 0) continue;
            const bool gain = difference > 0;
            auto label = outlined(texts::get(kTextAttrs[i]) + (gain ? " + " : " - ") + std::to_string(gain ? difference : -difference),
                                  gain ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255));
            label->setName("attrLine");
            lines.push_back(label);
            ++attributeLines;
        }
    }

    // The cell is held weakly. If it or its parent is gone, the lines are dropped, while the
    // headline and the new snapshot still go ahead.
    auto selected = _selNode.lock();
    auto parent = selected ? selected->getParent() : nullptr;
    // Builds new action objects on each call, because a running action belongs to one node and
    // cannot be shared between the lines.
    const auto popIn = [] {
        return std::vector<platform::FiniteTimeActionPtr>{platform::ScaleTo::create(0.2f, 1.3f),
                                                          platform::ScaleTo::create(0.1f, 1.0f),
                                                          platform::DelayTime::create(1.0f)};
    };
    if (headline) {
        const platform::Size screen = platform::Director::getInstance().getVisibleSize();
        headline->setPosition(screen.width / 2, screen.height / 2);
        headline->setScale(0);
        addChild(headline, kFeedbackZ);
        auto steps = popIn();
        steps.push_back(platform::Spawn::create(
            {platform::MoveBy::create(0.6f, platform::Vec2(0, 100)), platform::FadeOut::create(0.65f)}));
        steps.push_back(platform::RemoveSelf::create());
        headline->runAction(platform::Sequence::create(std::move(steps)));
    }
    if (parent && selected) {
        const float n = static_cast<float>(lines.size());
        for (size_t k = 1; k <= lines.size(); ++k) {
            auto& line = lines[k - 1];
            // The last line sits at 350 and each earlier one 30 higher: three lines stand at 410,
            // 380 and 350.
            line->setPosition(kLineX, kLineBaseY + kLineStep * (n - static_cast<float>(k) + 1));
            line->setScale(0);
            parent->addChild(line, kFeedbackZ);
            auto steps = popIn();
            steps.push_back(platform::Spawn::create(
                {platform::MoveTo::create(0.6f, selected->getPosition()), platform::ScaleTo::create(0.65f, 0.1f)}));
            steps.push_back(platform::RemoveSelf::create());
            line->runAction(platform::Sequence::create(std::move(steps)));
        }
        // One pulse of the cell per attribute line. They run side by side: each waits 1.5 seconds
        // and settles at 1.9, when the lines arrive after 1.3 seconds of popping and 0.6 of
        // flight.
        for (int i = 0; i < attributeLines; ++i)
            selected->runAction(platform::Sequence::create({platform::DelayTime::create(1.5f),
                                                            platform::ScaleTo::create(0.2f, 1.3f),
                                                            platform::ScaleTo::create(0.2f, 1.0f)}));
    }
    // Scheduled even when no line was made, so the next comparison starts from the current team.
    // The callback uses this dialog, hence whileAlive.
    _scheduleList.push_back(platform::Director::getInstance().getScheduler().performWithDelayGlobal(
        whileAlive([this] { saveFormationStatus(); }), kResnapshotSeconds));
}
