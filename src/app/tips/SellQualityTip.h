#pragma once
// The common part of the sell-by-quality dialogs: a row of toggles, one per quality,
// each with a tick. Every accepted tap is reported at once to the opener, which selects or
// clears the matching entries of its sell list; OK and the frame's close button only close.
// The flags start false at every opening: the dialog does not know what the opener chose
// by hand, and closing undoes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class SellQualityTip : public TipBase {
public:
    // The flags of all toggles, the toggle tapped (from 1) and its tick (QualityTip2 only;
    // the opener may hide it again).
    using Report = std::function<void(const std::vector<bool>& flags, int index, const std::shared_ptr<platform::Node>& tick)>;
    static constexpr int kTitleText = 101030;
    static constexpr int kOkText = 101192;

    const std::vector<bool>& flags() const { return _flags; }

protected:
    SellQualityTip(const char* layout, Report report);
    // The toggle's button reports `index` through `onTap`.
    void bindToggle(const std::string& button, std::function<void()> onTap);
    void setLabel(const std::string& name, int text, int outline);
    // Flips flag i and shows it on its tick.
    void flip(int index, const std::shared_ptr<platform::Node>& tick);

    Report _report;
    std::vector<bool> _flags;
};
