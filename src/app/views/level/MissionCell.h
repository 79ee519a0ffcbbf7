#pragma once
// A chapter of the level hub's campaign pages: the chapter's pet in its round frame, its
// name, and for an open chapter its stars against the total (green with the passed mark
// once all are won); the chapter being fought wears its effect and a bobbing sign, a
// chapter with a star box to take its red point, and a closed one is grey without stars.
// A tap opens the chapter view of an open chapter and names the chapter being fought for
// a closed one; a press the page view carried more than 5 px is a drag, not a tap.
#include <cstdint>
#include <memory>
#include <string>

#include "managers/BarrierProgress.h"
#include "app/views/ChapterFrameCell.h"

class MissionCell : public ChapterFrameCell {
public:
    // A campaign chapter, or an elite chapter (its own background, the elite progress's
    // red point and chapter being fought, the elite chapter view, no tutorial).
    enum class Mode { Campaign, Elite };
    static constexpr const char* kBackground = "ui/mission/mission_02.png";
    static constexpr const char* kEliteBackground = "ui/mission/dungeon_054.png";
    static constexpr int kTextClosed = 117043;

    explicit MissionCell(const BarrierProgress::Chapter& chapter, Mode mode = Mode::Campaign);
    ~MissionCell() override;
    const char* kind() const override { return _mode == Mode::Elite ? "EliteCell" : "MissionCell"; }
    Mode mode() const { return _mode; }

    void onEnter() override;
    void onExit() override;

    int64_t chapterID() const { return _id; }
    bool isOpen() const { return _open; }
    bool hasRedPoint() const;
    // What a tap does: the chapter view of an open chapter, the floating name of the
    // chapter being fought for a closed one.
    void onClick();
    std::string guideName() const { return "views.level.MissionCell." + std::to_string(_id); }

private:
    void init() override;

    BarrierProgress::Chapter _chapter;
    int64_t _id;
    bool _open;
    Mode _mode;
};
