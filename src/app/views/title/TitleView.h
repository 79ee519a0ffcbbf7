#pragma once
// The title screen, view "TitleView" of folder "title" (system 3900): every title in four
// tabs (groups 1, 2, 3 and 20), at most one tab open, its titles in `order` under its
// header. Opened with {index} (that tab open), {title_id} (the tab of that title, a
// ranking title scrolled into sight) or, coming back, {index, posX, posY}. Leaving it for
// another view remembers the tab and the scroll; the return button goes back.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TitleCell;
class TitleType;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class TitleView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "title";
    static constexpr const char* VIEW = "TitleView";
    static constexpr const char* kLayoutOverBackdrop = "ccs/title/TitleView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr int kTextTitle = 114002;
    static constexpr float kListWidth = 600, kListHeight = 700, kCellStep = 115, kHeaderHeight = 65;
    static constexpr int64_t kGroups[4] = {1, 2, 3, 20};

    TitleView();
    ~TitleView() override;
    const char* kind() const override { return "TitleView"; }

    void receive(const platform::Json& data);
    void setData(std::optional<int> tab);
    void Click(int tab);
    void onReturn();
    platform::Json wayBackRecord() const override;

    // The tab that lists a group (group 20 is tab 4); nothing for another.
    static std::optional<int> tabOfGroup(int64_t group);
    // The list's vertical position that brings a ranking title with `after` titles after
    // it into sight (0 is the list's end).
    static float scrollFor(int64_t after);

    std::optional<int> openTab() const { return _tab; }
    const std::vector<std::shared_ptr<TitleCell>>& cells() const { return _cells; }
    const std::vector<std::shared_ptr<TitleType>>& headers() const { return _headers; }
    const std::shared_ptr<platform::ui::ScrollView>& list() const { return _list; }
    std::shared_ptr<TitleCell> cellOf(int64_t titleId) const;

private:
    void init() override;
    std::shared_ptr<platform::Node> _holder;
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<TitleCell>> _cells;
    std::vector<std::shared_ptr<TitleType>> _headers;
    std::optional<int> _tab;
    std::optional<platform::Vec2> _saved;
    bool _tapped = false;
};
