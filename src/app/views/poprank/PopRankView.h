#pragma once
// The ranking boards, view "PopRankView" of folder "poprank" (system 2800): tab 1 fight
// power, tab 2 level, tab 3 praises received, each a list of board cells (PopRankCell, 640 by
// 177, rows reused as they scroll) over an info panel with the player's place. Each tab
// change remembers where the tab being left was scrolled, empties the list and asks
// "RankGetRank" for the new tab; its reply fills the rows from the ranking store (sliding
// in the first time a tab shows), scrolls back to the tab's remembered place and shows the
// tab's info panel: boards 1 and 2 the place (or "not ranked") and the team's fight power
// or level, board 3 the praises received and the reward of the place and of the next
// better place (RankManager::rewardLines).
//
// While on the stage, a tick a second reads the server clock; a tick that crosses the
// first second of an hour from 10 to 20 asks the open board again. A praise with none left
// is refused with a message and sends nothing; after a praise or a saved slogan the rows
// in view are filled again from the store.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class PopRankCell;
class SourceListView;

namespace platform::ui {
class Button;
}  // namespace platform::ui

class PopRankView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "poprank";
    static constexpr const char* VIEW = "PopRankView";
    static constexpr const char* kLayout = "ccs/poprank/PopRankView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kHelpImage = "ui/guild/Guild_bt_003.png";
    static constexpr int kTabs = 3;
    static constexpr int kTextTabs[kTabs] = {106018, 106019, 106020};
    static constexpr int kTextHelpTitle = 106021, kTextHelp = 200003;
    // The help's one content, line by line; 0 is a blank line.
    static constexpr int kHelpLineTexts[] = {106022, 106003, 0, 106004, 106005, 106006, 0, 106007, 106008, 106009};
    static constexpr int kTextPlace = 106011, kTextNotRanked = 106015, kTextPower = 106016, kTextLevel = 200011,
                         kTextPraises = 106014, kTextReward = 106012, kTextTarget = 106013, kTextNoTier = 106010,
                         kTextNoReward = 106017, kTextNoPraiseLeft = 111002;
    static constexpr float kRowHeight = 177, kListTop = 815, kListBottom = 250, kInfoBottom = 118;
    static constexpr float kSlideDistance = 640, kSlideSeconds = 0.3f;

    static std::shared_ptr<PopRankView> create();
    explicit PopRankView(const std::vector<std::string>& labels);
    ~PopRankView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    platform::Json wayBackRecord() const override;

    // {selViewIndex}: the tab to show (1 when none).
    void receive(const platform::Json& data);
    void showListByType(int tab) override;
    // A board's reply: the rows of board `type` from the ranking store, the tab's first
    // showing sliding in, the list scrolled to `place` when given, and the info panel.
    void onBoard(int type, std::optional<std::pair<int, float>> place = std::nullopt);
    // The open board's tick: `now` the server clock in epoch seconds.
    void tick(int64_t now);
    void praise(int64_t id);
    void editNotice();

    const std::shared_ptr<SourceListView>& list() const { return _list; }
    // The cell of the row now in view at that index (from 0); null when it is not in view.
    std::shared_ptr<PopRankCell> cellAt(int index) const;
    const std::shared_ptr<platform::ui::Button>& helpButton() const { return _help; }

private:
    void init() override;
    void askBoard(int type, bool keepPlace);
    void fillRow(platform::ui::Widget& holder, int index, bool reused);
    void refillShownRows();
    void showInfo(int type);
    void showRewardLine(int line, int text, const std::optional<int64_t>& place, int64_t itemID,
                        const std::optional<int64_t>& count);
    void openHelp();

    struct TabPlace {
        bool shown = false;
        std::optional<std::pair<int, float>> place;  // first visible row and its offset
    };
    TabPlace _tabs[kTabs];
    int _shownTab = 0;
    std::unique_ptr<platform::Json> _rows;
    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Button> _help;
    int64_t _lastTick = 0;
};
