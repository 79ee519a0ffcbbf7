#pragma once
// What the growth hosts of equipment, relics and battle pets share about their tabs: the
// labels the system table names for the host, the frame options that narrow the tabs, and
// their places side by side right of the return button.
#include <string>
#include <vector>

#include "app/common/BaseListView.h"

class UIGroup;

class HostTabs {
public:
    static constexpr float kLeft = 150, kStep = 150;

    // The names of `system`'s functions, or `count` empty labels without them.
    static std::vector<std::string> labels(const char* system, int count);
    // The names of `system`'s functions, or `fallback` without them.
    static std::vector<std::string> labels(const char* system, std::vector<std::string> fallback);
    static BaseListView::Options options();
    static void place(UIGroup* group);
};
