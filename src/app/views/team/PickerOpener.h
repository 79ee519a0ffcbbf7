#pragma once
// What a picker asks of the screen that opened it: when the picker is closed without a
// choice the opener refreshes its current pet (the team screen) or does nothing (the
// formation dialog). Pickers hold their opener weakly; an opener that has gone hears
// nothing.
class PickerOpener {
public:
    // The tag of the one picker a screen holds at a time, whichever picker it is.
    static constexpr int kPickerTag = 10087;

    virtual ~PickerOpener() = default;
    virtual void resetCurrentIndex() = 0;
};
