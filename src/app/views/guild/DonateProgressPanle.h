#pragma once
// The donation bar of the donation screen, "GuildDonate.DonateProgressPanle", made on its
// layout node: the fill clipped to at most 557 by 18, the progress and donors labels and the
// four chests. The bar has five segments, one up to each chest's threshold and the last up
// to the guild's whole day of donations; each reached mark fills its segment and the first
// mark not reached fills its segment in proportion.
#include <array>
#include <cstdint>
#include <memory>

#include "app/views/guild/ProgressBox.h"
#include "platform/scene/Node.h"

class DonateProgressPanle {
public:
    static constexpr int kTextProgress = 116050, kTextDonors = 116051;
    static constexpr float kBarWidth = 557, kBarHeight = 18;
    static constexpr std::array<float, 5> kSegments = {111.37f, 111, 111, 111, 112.63f};

    // Nothing without the node.
    static std::unique_ptr<DonateProgressPanle> create(const platform::NodePtr& node);

    // The fill for `point` over the five marks, walked in order from 0: a mark at or below
    // the point adds its whole segment, the first mark above it the share of its segment
    // the point has covered since the mark before, and the walk stops there. Two equal
    // marks leave an empty segment between them, filled once the point reaches them; no
    // share ever divides by nothing. At most the bar's width.
    static float fillWidth(int64_t point, const std::array<int64_t, 5>& marks);

    void setProgress(int64_t point, const std::array<int64_t, 5>& marks);
    void setDonors(int64_t donors, int64_t cap);
    float fill() const;
    ProgressBox* box(int boxID) const;
    const platform::NodePtr& node() const { return _node; }

private:
    explicit DonateProgressPanle(platform::NodePtr node) : _node(std::move(node)) {}

    platform::NodePtr _node;
    std::array<std::unique_ptr<ProgressBox>, 4> _boxes;
};
