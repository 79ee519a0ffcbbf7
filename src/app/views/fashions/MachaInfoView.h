#pragma once
// The outfit information tip (layout ccs/fashions/MachaInfoView.json over the whole
// screen), opened with an outfit entry; it opens and closes without the pop (the sounds
// still play). The header shows the outfit's card and its name down the side in its
// quality's colour; the back button closes it. A list holds, in order, the sections of
// folder ccs/fashions/, each an item of its height plus 20:
//   MachaBase  the fixed attributes, on one line;
//   MachaStg   the level over twice the role level and the grown attributes at the owned
//              level (0 for an outfit not owned), with the enhance button, enabled only
//              for an owned outfit: it opens the enhance tab with this outfit (system 4102
//              with {macha}) and closes the tip, or says when that tab opens;
//   MachaTal   every talent of the outfit by level, unlocked ones green (only with talents);
//   MachaSuit  the set holding the outfit, its two first members and its bonus (only in
//              a set);
//   MachaDes   the description, or "no description".
// Nothing in it changes while it is open.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
class Widget;
}  // namespace platform::ui

class MachaInfoView : public TipBase {
public:
    static constexpr const char* NAME = "MachaInfoView";
    static constexpr const char* kLayout = "ccs/fashions/MachaInfoView.json";
    static constexpr const char* kBaseLayout = "ccs/fashions/MachaBase.json";
    static constexpr const char* kStgLayout = "ccs/fashions/MachaStg.json";
    static constexpr const char* kTalLayout = "ccs/fashions/MachaTal.json";
    static constexpr const char* kSuitLayout = "ccs/fashions/MachaSuit.json";
    static constexpr const char* kDesLayout = "ccs/fashions/MachaDes.json";
    static constexpr int kTextBase = 113004, kTextStg = 113005, kTextEnhance = 113009, kTextDes = 113022,
                         kTextNoDes = 113023, kTextUnlocksAt = 113024, kTextLevel = 113026, kTextClosed = 113028,
                         kTextSuit = 113029, kTextSuitBonus = 113030, kTextTal = 113031, kTextEnhanceTab = 113039;
    static constexpr int64_t kEnhanceSystem = 4102;
    static constexpr float kItemGap = 20, kNameSize = 24, kTalentSize = 22, kWrapWidth = 515, kTalentGap = 6;

    MachaInfoView();
    ~MachaInfoView() override;
    const char* kind() const override { return "MachaInfoView"; }

    void setData(const platform::Json& entry);
    void onStgCallback();
    void onClickBack();
    void show() override;
    void hide() override;

    const platform::Json& entry() const { return *_entry; }
    // The section of that layout name ("MachaBase", ...), null when the list lacks it.
    std::shared_ptr<platform::Node> section(const std::string& name) const;
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::Node> addSection(const char* layout, const char* name);
    void fillBase();
    void fillStg();
    void fillTal();
    void fillSuit(const platform::Json& set);
    void fillDes();

    std::unique_ptr<platform::Json> _entry;
    std::shared_ptr<platform::ui::ListView> _list;
};
