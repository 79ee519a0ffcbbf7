/*
 * Supplies tab names, list options and button positions for views with a row of tabs.
 */
#include "app/views/HostTabs.h"

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "managers/SystemFuncsManager.h"

std::vector<std::string> HostTabs::labels(const char* system, int count) {
    // The fallback is `count` empty names, which keeps the number of tabs when no names are found.
    return labels(system, std::vector<std::string>(static_cast<size_t>(count)));
}

std::vector<std::string> HostTabs::labels(const char* system, std::vector<std::string> fallback) {
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames(system)) return *names;
    return fallback;
}

BaseListView::Options HostTabs::options() {
    BaseListView::Options options;
    options.showMask = false;
    options.addSize = platform::Size(kStep - 180, 0);
    options.fitTabs = false;  // placed kStep apart by place()
    return options;
}

void HostTabs::place(UIGroup* group) {
    // Tabs count from 1: the first sits at `kLeft`, the third at `kLeft` + 2 * `kStep`. A null
    // group ends the loop at once.
    for (int tab = 1; group && tab <= group->getBtnCount(); ++tab)
        group->getButtonByIndex(tab)->setPositionX(kLeft + static_cast<float>(tab - 1) * kStep);
}
