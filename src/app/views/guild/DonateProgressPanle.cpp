/*
 * Wraps a layout node as the donation bar: create ties the four chests to their nodes and empties
 * the bar, and setProgress then turns points into a clip width through fillWidth. Parts are looked
 * up by name at each call, and one that is not found is skipped.
 */
#include "app/views/guild/DonateProgressPanle.h"

#include <algorithm>
#include <string>

#include "config/Texts.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::ui::findPart;

namespace {
// The name the finder gives in its log line.
constexpr const char* kOwner = "DonateProgressPanle";
}  // namespace

std::unique_ptr<DonateProgressPanle> DonateProgressPanle::create(const platform::NodePtr& node) {
    if (!node) return nullptr;
    auto panel = std::unique_ptr<DonateProgressPanle>(new DonateProgressPanle(node));
    for (int k = 1; k <= 4; ++k)
        panel->_boxes[static_cast<size_t>(k - 1)] =
            ProgressBox::create(findPart<platform::Node>(node, ("box" + std::to_string(k)).c_str(), kOwner), k);
    // Marks of 1 keep the bar empty at point 0; marks of 0 would count as reached and fill it.
    panel->setProgress(0, {1, 1, 1, 1, 1});
    return panel;
}


float DonateProgressPanle::fillWidth(int64_t point, const std::array<int64_t, 5>& marks) {
    double width = 0;
    int64_t previous = 0;
    for (size_t k = 0; k < marks.size(); ++k) {
        const int64_t mark = marks[k];
        if (mark <= point) {
            width += kSegments[k];
            previous = std::max(previous, mark);
            continue;
        }
        // previous <= point < mark: the share has a span to divide by.
        const int64_t from = std::min(previous, point);
        // With marks 10, 20, 30, 40, 50 and point 25, two whole segments and 5/10 of the third
        // give 111.37 + 111 + 55.5 = 277.87. A negative point starts from itself, so its share is
        // 0.
        width += kSegments[k] * static_cast<double>(point - from) / static_cast<double>(mark - from);
        break;
    }
    return static_cast<float>(std::clamp(width, 0.0, static_cast<double>(kBarWidth)));
}

void DonateProgressPanle::setProgress(int64_t point, const std::array<int64_t, 5>& marks) {
    if (auto label = findPart<platform::ui::Text>(_node, "lblProgress", kOwner))
        label->setString(texts::get(kTextProgress, point));
    if (auto clip = findPart<platform::Node>(_node, "barClip", kOwner))
        clip->setContentSize(platform::Size(fillWidth(point, marks), kBarHeight));
}

void DonateProgressPanle::setDonors(int64_t donors, int64_t cap) {
    if (auto label = findPart<platform::ui::Text>(_node, "lblDonors", kOwner))
        label->setString(texts::get(kTextDonors, donors, cap));
}

float DonateProgressPanle::fill() const {
    auto clip = findPart<platform::Node>(_node, "barClip", kOwner);
    // Read back from the clip, so it is the width last set there.
    return clip ? clip->getContentSize().width : 0;
}

ProgressBox* DonateProgressPanle::box(int boxID) const {
    return boxID >= 1 && boxID <= 4 ? _boxes[static_cast<size_t>(boxID - 1)].get() : nullptr;
}
