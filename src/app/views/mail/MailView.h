#pragma once
// The mail box, view "MailView" of folder "mail". Three tabs: 1 system notices, 2 mail
// from players (notes and battle notices), 3 reward mail, each list read from the player
// model (unread first, in the server's order within each group), one SysCell row a mail.
// No control of the game opens it yet; its view-table row waits for an entry.
//
// It asks for the mail (`GetMailData`) each time it comes on the stage and shows tab 1 on
// the reply; until a tab is shown that way, by `receive` or by a tap on another tab, it
// has no rows. Each tab carries a red dot while its list holds an unread mail, set when
// the view is built, on every list it receives and after every read. A read mail's reply
// (through its row) shows the current tab again, the mail now among the read ones.
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class SysCell;

namespace platform {
class Sprite;
namespace ui {
class ListView;
}
}  // namespace platform

class MailView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "mail";
    static constexpr const char* VIEW = "MailView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kRedPoint = "ui/public/public_551.png";
    static constexpr int kTabs = 3;
    static constexpr int kTextTabs[kTabs] = {109007, 109008, 109009};
    static constexpr float kListLeft = 10, kListTop = 815, kListBottom = 115;
    // The red dots' place on their tab buttons: at the upper right corner, above the caption.
    static constexpr platform::Vec2 kRedPointAt{132, 26};

    static std::shared_ptr<MailView> create();
    MailView(const std::vector<std::string>& labels, Options options);
    ~MailView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;

    // Selects tab 1 and shows it.
    void receive(const platform::Json& data);
    void showListByType(int tab) override;
    void updateRedPoints();

    const std::vector<std::shared_ptr<SysCell>>& rows() const { return _rows; }
    const std::shared_ptr<platform::ui::ListView>& listView() const { return _list; }
    std::shared_ptr<platform::Sprite> redPoint(int tab) const;

private:
    void init() override;
    void onRead();

    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<SysCell>> _rows;
    std::shared_ptr<platform::Sprite> _redPoints[kTabs];
};
