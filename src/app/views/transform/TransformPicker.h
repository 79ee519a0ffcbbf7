#pragma once
// What the transform's two pickers (the source and the target) share: the title and the
// caption strip over a list of picker cells, the data the transform view opened them
// with, and the return button, which goes back to the transform view with the source and
// target it was given.
#include <memory>

#include "app/common/PanelBaseView.h"
#include "app/components/SourceListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class TransformPicker : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* kStripImage = "ui/transform/Transform_strip.png";
    static constexpr int64_t kTransformSystem = 5100;
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextTitle = 101026;

    void closeBtnClick() override;
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }

protected:
    // The title and the strip with the caption `captionText`.
    void addHeading(int captionText);
    // The list from `top` down to the bottom bar, its rows from `source`.
    void addList(float top, SourceListView::Source source);
    // Keeps the data the picker was opened with (an object, empty when it was none).
    const platform::Json& takeReceived(const platform::Json& data);

    static constexpr float kStripY = 40, kStripHeight = 44;

    std::shared_ptr<const platform::Json> _received;
    std::shared_ptr<SourceListView> _listView;
};
