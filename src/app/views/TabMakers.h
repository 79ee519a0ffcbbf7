#pragma once
// The makers a growth host builds its tabs from, by tab number: each tab registers its
// maker from its own file through the host (`EquipFuncsView::registerTab`), so that the host
// includes none of its tabs. One table per host: `TabMakers<EquipFuncsView, TabMaker>`.
#include <map>
#include <utility>

template <class Host, class Maker>
class TabMakers {
public:
    // The maker of that tab; an empty maker takes the entry out again.
    static void set(int tab, Maker maker) {
        if (maker)
            table()[tab] = std::move(maker);
        else
            table().erase(tab);
    }
    // The maker of that tab; null when none is registered.
    static const Maker* find(int tab) {
        auto it = table().find(tab);
        return it == table().end() ? nullptr : &it->second;
    }

private:
    static std::map<int, Maker>& table() {
        static std::map<int, Maker> makers;
        return makers;
    }
};
