#pragma once
// The enhance tab of the outfit screen (layout ccs/fashions/FashionStrongView.json): the
// shown outfit's card (its information tip on a tap) and name, five rows (the level and
// the grown attributes 1 to 4, each now and after the next level, "???" at the top), the
// nearest locked talent, the talent list button and the next level's price (gold, and an
// item with the owned and needed counts when the level feeds one; "highest level" at the
// top).
//
// The enhance button checks, in this order, the gold (its obtain ways), the item (its
// obtain ways), the top or the cap of twice the role level (a floating text), then sends
// "MechaEnhance". The reply starts the animation: a green label per grown attribute and a
// white one for the level pop up, fly into their row and the row counts from the old to
// the new value (the new level is read from the stored collection). Meanwhile a refresh
// only keeps the new entry; the animation ends, and the tab redraws at the new level, when
// the first grown attribute's count ends, or the level's when the outfit grows nothing.
// A press during it cuts it short, redraws at once and checks and sends the next level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class FashionMainView;

class FashionStrongView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/FashionStrongView.json";
    static constexpr int kTextTalents = 113002, kTextEnhance = 113009, kTextTop = 113016, kTextNextTalent = 113017,
                         kTextAllTalents = 113018, kTextLevelUp = 113019, kTextCap = 113020,
                         kTextLevel = 113026;
    static constexpr int kRows = 5;
    static constexpr float kNameSize = 24;

    struct Price {
        int64_t gold = 0;
        int64_t itemID = 0;  // 0: no item is fed
        int64_t owned = 0, needed = 0;
        bool top = false;
    };

    FashionStrongView();
    ~FashionStrongView() override;
    const char* kind() const override { return "FashionStrongView"; }

    void updateWithData(const platform::Json& entry);
    void setDelegate(FashionMainView* screen) { _delegate = screen; }
    void onEnhance();
    void onTalents();
    void onCard();
    // Removes the flying labels and stops every row's count.
    void stopEffect();

    bool isAnimating() const { return _effect; }
    const Price& price() const { return _price; }
    const platform::Json& entry() const { return *_entry; }

private:
    void init() override;
    void draw();
    void drawPrice();
    void startEffect();
    void finishEffect();

    std::unique_ptr<platform::Json> _entry;
    FashionMainView* _delegate = nullptr;
    Price _price;
    bool _effect = false;
    std::vector<std::weak_ptr<platform::Node>> _flying;
};
