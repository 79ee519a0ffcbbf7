#pragma once
// The transform's target picker, view "TransformSelectTarget" (system 5120): the kinds the
// source may become, one tab per camp. It opens on the source's camp; the other two tabs
// can be chosen only from the role level that lets the source's quality change camp.
// Picking a kind goes back to the transform view with the source and that kind; the
// return button goes back with what the picker was given.
#include <array>
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "managers/TransformManager.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SourceListView;

class TransformSelectTarget : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "transform";
    static constexpr const char* VIEW = "TransformSelectTarget";
    static constexpr const char* kStripImage = "ui/transform/Transform_strip.png";
    static constexpr const char* kTabOn = "ui/transform/Transform_tab_up.png";
    static constexpr const char* kTabOff = "ui/transform/Transform_tab_no.png";
    static constexpr const char* kTabDisabled = "ui/transform/Transform_tab_dis.png";
    static constexpr int64_t kTransformSystem = 5100;
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextTitle = 101026, kTextCaption = 115005;
    static constexpr int kTextCamps[3] = {101001, 101002, 101003};

    TransformSelectTarget();
    const char* kind() const override { return "TransformSelectTarget"; }

    void receive(const platform::Json& data);
    // Camp 1 to 3; refused for a disabled tab.
    void selectCamp(int camp);
    void pick(size_t index);
    void closeBtnClick() override;

    int camp() const { return _camp; }
    bool campEnabled(int camp) const;
    const std::vector<platform::Json>& shown() const;
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }

private:
    void init() override;

    // The data the picker was opened with.
    std::shared_ptr<const platform::Json> _received;
    std::shared_ptr<Pet> _source;
    TransformManager::TargetLists _lists;
    int _camp = 0;
    bool _otherCamps = false;
    std::shared_ptr<SourceListView> _listView;
};
