#pragma once
// "l_campCycle", the camp choice of the senior draw: three camp pictures, a title, an
// explanation and a close button. A camp picked closes the choice and opens the senior
// popup for that camp, kept by the summoning tab.
#include <memory>

#include "app/common/c_Base.h"

class l_campCycle : public c_Base {
public:
    static constexpr const char* NAME = "l_campCycle";
    static constexpr int TEXT_TITLE = 112049;
    static constexpr int TEXT_EXPLAIN = 112050;

    void init() override;
    void setDelegate(std::weak_ptr<platform::Node> view) { _delegate = std::move(view); }
    // Empties the tips layer.
    void onButtonClose();
    // A camp (1 to 3) picked.
    void onCamp(int camp);

    void onNodeEnter(platform::Node& node) override;

private:
    std::weak_ptr<platform::Node> _delegate;
};
