#pragma once
// The outfit screen, view "FashionMainView" of folder "fashions" (system 4100; 410n opens
// it on tab n): a title bar with a back button (to the mine base, system 4000), four tabs
// (hall, enhance, decompose, album) over a clipped content area, and the outfit strip
// (MachasNode) inside it on the first three tabs. Built, it asks the server for the
// collection ("MechaGetData"); the reply selects the hall unless a tab was chosen before.
//
// Every request of a tab ends in onDataRsp: the strip is rebuilt keeping its selection,
// the current tab's button stays selected, and the tab shows the strip's selection (the
// album is left as it is). The enhance and decompose tabs are enabled only with their
// system open and a general outfit owned; a tap on a disabled tab does nothing.
#include <array>
#include <memory>
#include <optional>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MachasNode;

namespace platform::ui {
class Button;
}  // namespace platform::ui

class FashionMainView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "fashions";
    static constexpr const char* VIEW = "FashionMainView";
    static constexpr const char* kLayout = "ccs/fashions/FashionMainView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr int kTextTitle = 113007, kTextHall = 113008, kTextEnhance = 113009, kTextDecompose = 113010,
                         kTextAlbum = 113011;
    static constexpr int64_t kSystem = 4100, kEnhanceSystem = 4102, kDecomposeSystem = 4103, kMineSystem = 4000;
    static constexpr int kHall = 1, kEnhance = 2, kDecompose = 3, kAlbum = 4, kTabs = 4;
    static constexpr float kTabFontSize = 24, kTabFontSizeSelected = 28;
    static constexpr const char* kTabImage = "ui/fashions/fashion_tab_up.png";
    static constexpr const char* kTabSelectedImage = "ui/fashions/fashion_tab_sel.png";
    static constexpr const char* kTabDisabledImage = "ui/fashions/fashion_tab_dis.png";

    FashionMainView();
    ~FashionMainView() override;
    const char* kind() const override { return "FashionMainView"; }

    void onSelectedChanged(int index);
    // Shows the outfit in the current tab and re-evaluates the tab buttons; true.
    bool updateView(const platform::Json& entry);
    void onDataRsp();
    // {selViewIndex?, macha?}: the tab to show, and an outfit entry to show in it.
    void receive(const platform::Json& data);
    void onBackBtnClick();
    // What a tap on tab `index` does (the tab group's answer).
    void onTabTapped(int index);

    std::optional<int> currentIndex() const { return _index; }
    const std::shared_ptr<platform::Node>& currentTabView() const { return _curView; }
    const std::shared_ptr<MachasNode>& strip() const { return _strip; }
    std::shared_ptr<platform::ui::Button> tab(int index) const;
    bool isTabEnabled(int index) const;

private:
    void init() override;
    void refreshTabButtons();
    void markTab(int index);

    std::shared_ptr<platform::Node> _content;
    std::shared_ptr<MachasNode> _strip;
    std::shared_ptr<platform::Node> _curView;
    std::array<std::shared_ptr<platform::ui::Button>, kTabs> _tabs;
    std::optional<int> _index;
};
