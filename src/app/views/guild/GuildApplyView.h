#pragma once
// The guild list, view "GuildApplyView" of folder "guild" (system 2960), which a player in
// no guild sees instead of the hall: one tab of the guilds the server offers
// ("AllianceListing"), one GuildApplyCell a guild; a bottom bar whose search box finds a
// guild by name ("AllianceSearch", only the first guild found shows, with a close button
// that brings the list back and asks for it again); and the create button, which opens
// the creation dialog. The rows are the screen's own: an application or a withdrawal
// changes the row in place. The rows fly in the first time the list shows only. The
// return button left of the tab goes back to the city's home.
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class GuildApplyCell;

namespace platform::ui {
class Button;
class ListView;
class EditBox;
}  // namespace platform::ui

class GuildApplyView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildApplyView";
    static constexpr const char* kBottomLayout = "ccs/guild/GuildListBottomView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kCreateImage = "ui/guild/Guild_bt_001.png";
    static constexpr const char* kCloseImage = "ui/guild/Guild_bt_002.png";
    static constexpr int kTextTab = 116017, kTextSearch = 116117, kTextPlaceholder = 116024, kTextTips = 116025;
    static constexpr int kSearchMax = 18, kTipsFull = 3;
    static constexpr float kRowWidth = 640, kRowHeight = 177, kPressScale = 1.1f;

    static std::shared_ptr<GuildApplyView> create();
    explicit GuildApplyView(const std::vector<std::string>& labels);
    ~GuildApplyView() override;
    const char* kind() const override { return "GuildApplyView"; }
    // The city's data for the view: the list takes none.
    void receive(const platform::Json&) {}
    void showListByType(int index) override;

    void onListing(const platform::Json& reply);
    void onSearch();
    void onSearchReply(const platform::Json& reply);
    void closeSearch();
    void onCreate();
    // Back to the city's home.
    void onReturn();

    const std::vector<platform::Json>& rows() const { return _rows; }
    const std::vector<std::shared_ptr<GuildApplyCell>>& cells() const { return _cells; }
    const std::shared_ptr<GuildApplyCell>& searchCell() const { return _searchCell; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }
    const std::shared_ptr<platform::ui::EditBox>& searchBox() const { return _searchBox; }
    const std::shared_ptr<platform::ui::Button>& createButton() const { return _create; }
    const std::shared_ptr<platform::ui::Button>& searchButton() const { return _search; }
    const std::shared_ptr<platform::ui::Button>& closeButton() const { return _close; }
    const std::shared_ptr<platform::ui::Button>& returnButton() const { return _return; }
    bool animatedOnce() const { return _shownOnce; }

private:
    void init() override;
    void rebuild();
    void requestListing();
    // Grows the button while it is held.
    void pressable(const std::shared_ptr<platform::ui::Button>& button);

    std::vector<platform::Json> _rows;
    std::vector<std::shared_ptr<GuildApplyCell>> _cells;
    std::shared_ptr<GuildApplyCell> _searchCell;
    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::ui::EditBox> _searchBox;
    std::shared_ptr<platform::ui::Button> _create, _search, _close, _return;
    bool _shownOnce = false;
};
