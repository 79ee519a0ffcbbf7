#pragma once
// One guild of the guild list (and the search's result): its emblem, name, level, leader,
// member count and public notice, the full mark of a guild at its member cap, and the
// apply or withdraw button of a guild below it (neither for a full guild, whatever the
// application). Apply sends "AllianceApply"; withdraw asks first and sends
// "AllianceCancel". Each reply changes the row's `apply_id`, the buttons follow, and the
// owner hears the changed row. Both buttons let the list scroll under them.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "app/views/guild/GuildRowCell.h"

class c_GuildIcon;

class GuildApplyCell : public GuildRowCell {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildApplyCell.json";
    static constexpr int kTextLeader = 116107, kTextMembers = 116108, kTextApply = 116105, kTextCancel = 116106,
                         kTextApplied = 116110, kTextCancelTitle = 116109, kTextCancelAsk = 116021,
                         kTextCancelKeep = 116162, kTextCancelSure = 116176, kTextCancelled = 116022;
    using Changed = std::function<void(const platform::Json& row)>;

    // A cell of that row, or an empty cell, filled later by updateView.
    static std::shared_ptr<GuildApplyCell> create(const platform::Json& row);
    GuildApplyCell();
    ~GuildApplyCell() override;
    const char* kind() const override { return "GuildApplyCell"; }

    void updateView(const platform::Json& row);
    const platform::Json& row() const { return *_row; }
    void setChangedListener(Changed listener) { _changed = std::move(listener); }

    void onApply();
    void onCancel();

private:
    void init() override;
    void drawButtons();

    std::unique_ptr<platform::Json> _row;
    Changed _changed;
    c_GuildIcon* _emblem = nullptr;  // owned by its node, a child of the cell
};
