#pragma once
// The base of the league's ranking and reward panels: the big window with its title and a
// close button at its foot, both closing the panel, over a list of rows ("ListView").
#include <memory>
#include <string>

#include "app/common/c_Base.h"

namespace platform::ui {
class ListView;
}

class LeaguePanel : public c_Base {
public:
    std::shared_ptr<platform::ui::ListView> list() const;

protected:
    // The window titled `title` and the close button named `close`.
    void dressWindow(int title, int close);
    // The string of the label of that name; nothing for a missing one or another node.
    void setLabel(const std::string& name, const std::string& text) const;
    void showPart(const std::string& name, bool shown) const;
};
