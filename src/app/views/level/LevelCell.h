#pragma once
// A barrier as a list row: its name in its quality colour, its pet in the quality frame,
// its stars and the attack button that opens its tip; the next barrier wears the marker
// and a barrier not reached yet is grey. No screen places this row: the chapter view
// shows its barriers on the map. The elite row (EliteViewCell) is this row on the elite
// model: it says which barrier is next, whether the fight glow shows, the tutorial name
// and the dialog it opens.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class LevelData;

class LevelCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mission/levelCell.json";
    static constexpr const char* kNextEffect = "eft_ui_42";
    static constexpr const char* kFightEffect = "eft_ui_94";
    static constexpr int kTextAttack = 117058;

    explicit LevelCell(int64_t chapter);
    ~LevelCell() override;
    const char* kind() const override { return "LevelCell"; }
    void onExit() override;

    // The barrier's record and the name of the cell's background ("" for none).
    void setData(std::shared_ptr<LevelData> record, const std::string& background);
    void showLevelTip();
    // The first `stars` of the three stars.
    void showStar(int64_t stars);
    bool isTouchInRect(platform::Vec2 world) const;
    bool isGrey() const { return _grey; }

protected:
    virtual bool isNextBarrier(int64_t id) const;
    virtual bool showsFightGlow(int64_t id) const;
    // The tutorial's name of the attack button; "" for none.
    virtual std::string guideName(int64_t id) const;
    virtual const char* tipName() const { return "LevelTip"; }
    const std::shared_ptr<LevelData>& record() const { return _record; }
    int64_t chapter() const { return _chapter; }

private:
    void init() override;

    int64_t _chapter;
    std::shared_ptr<LevelData> _record;
    std::string _guideName;
    bool _grey = false;
};
