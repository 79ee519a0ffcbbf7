#pragma once
// The transform's source picker, view "TransformSelectSource" (system 5110): the pets the
// transform view offered (`dataSource`, server ids in its order), each with a select
// button. Picking one goes back to the transform view with that pet as the source and no
// target; the return button goes back with the source and target the picker was given.
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SourceListView;

class TransformSelectSource : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "transform";
    static constexpr const char* VIEW = "TransformSelectSource";
    static constexpr const char* kStripImage = "ui/transform/Transform_strip.png";
    static constexpr int64_t kTransformSystem = 5100;
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextTitle = 101026, kTextCaption = 115004;

    TransformSelectSource();
    const char* kind() const override { return "TransformSelectSource"; }

    void receive(const platform::Json& data);
    void pick(size_t index);
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<Pet>>& list() const { return _list; }
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }

private:
    void init() override;

    // The data the picker was opened with.
    std::shared_ptr<const platform::Json> _received;
    std::vector<std::shared_ptr<Pet>> _list;
    std::shared_ptr<SourceListView> _listView;
};
