#pragma once
// The developers' way to the live result views: a battle type and a sample record chosen
// with arrows, and "Open" shows the win or failure view the record belongs to, as the
// battle manager shows it, over the scene the picker stood on. It comes from an entry of
// the developers' test scene (debug build), as do the result screens no flow opens.
#include <memory>

#include "platform/scene/Layer.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
}  // namespace platform

class ResultPicker : public platform::ui::Screen<platform::Layer> {
public:
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 18;
    static constexpr int kViewZ = 1000;  // where the battle manager puts its result views

    // The number of sample records; each opens the win or the failure view.
    static int sampleCount();

    const char* kind() const override { return "ResultPicker"; }

    int battleType() const { return _type; }
    int sample() const { return _sample; }
    // Moves the type or the sample on by `step`, round from the last to the first.
    void stepType(int step);
    void stepSample(int step);
    // Sets the battle's type, opens the chosen sample's view in the picker's parent with
    // its record, takes the picker away and returns the view; null without a parent or
    // when the view cannot be made.
    std::shared_ptr<platform::Node> open();

private:
    void init() override;
    void refresh();

    int _type = kFirstType;
    int _sample = 0;
    std::shared_ptr<platform::Label> _typeLabel;
    std::shared_ptr<platform::Label> _sampleLabel;
};
