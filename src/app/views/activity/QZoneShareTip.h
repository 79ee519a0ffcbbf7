#pragma once
// The share dialog of the share page (layout ccs/activity/QZoneShareTip.json, centred):
// the address of the game's site after text 155002, a scrolling panel of how to share it,
// and the copy button, which puts the address on the device's clipboard, floats 155003
// and closes. The border's close button only closes. The address is text 203880 of the
// text table, so an update can change it; it is shown and copied as it stands. On a
// desktop the clipboard copy does nothing and the message still floats.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

class QZoneShareTip : public TipBase {
public:
    static constexpr const char* NAME = "QZoneShareTip";
    static constexpr const char* kLayout = "ccs/activity/QZoneShareTip.json";
    static constexpr int kTextTitle = 155001, kTextSite = 155002, kTextCopied = 155003, kTextAddress = 203880;
    // The scrolling panel's pictures and the name of each one's label.
    static constexpr const char* kStepImages[] = {"Image_1", "Image_3", "Image_5", "Image_7"};
    static constexpr const char* kPlaceImages[] = {"Image_8", "Image_9", "Image_10", "Image_11"};

    QZoneShareTip();
    const char* kind() const override { return NAME; }

    // Builds the dialog and puts it on the tips layer.
    static std::shared_ptr<platform::Node> showTips();
    // The address of the game's site.
    static std::string address();
    void onCopy();
};
