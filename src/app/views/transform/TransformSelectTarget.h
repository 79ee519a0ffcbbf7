#pragma once
// The transform's target picker, view "TransformSelectTarget" (system 5120): the kinds the
// source may become, one tab per camp. It opens on the source's camp; the other two tabs
// can be chosen only from the role level that lets the source's quality change camp.
// Picking a kind goes back to the transform view with the source and that kind; the
// return button goes back with what the picker was given.
#include <array>
#include <memory>
#include <vector>

#include "app/views/transform/TransformPicker.h"
#include "managers/TransformManager.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Button;
}

class TransformSelectTarget : public TransformPicker {
public:
    static constexpr const char* FOLDER = "transform";
    static constexpr const char* VIEW = "TransformSelectTarget";
    static constexpr const char* kTabOn = "ui/transform/Transform_tab_up.png";
    static constexpr const char* kTabOff = "ui/transform/Transform_tab_no.png";
    static constexpr const char* kTabDisabled = "ui/transform/Transform_tab_dis.png";
    static constexpr int kTextCaption = 115005;
    static constexpr int kTextCamps[3] = {101001, 101002, 101003};

    TransformSelectTarget();
    const char* kind() const override { return "TransformSelectTarget"; }

    void receive(const platform::Json& data);
    // Camp 1 to 3; refused for a disabled tab.
    void selectCamp(int camp);
    void pick(size_t index);

    int camp() const { return _camp; }
    bool campEnabled(int camp) const;
    const std::vector<platform::Json>& shown() const;

private:
    void init() override;

    std::shared_ptr<Pet> _source;  // the pet being transformed
    std::array<std::shared_ptr<platform::ui::Button>, 3> _tabs;
    TransformManager::TargetLists _lists;
    int _camp = 0;
    bool _otherCamps = false;
};
