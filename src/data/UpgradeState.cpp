/*
 * Reads the four numbers of a server entry, taking each fallback from a default-constructed state,
 * so the defaults stay written in the struct alone.
 */
#include "data/UpgradeState.h"

#include "platform/core/JsonField.h"

using platform::JsonField;

UpgradeState UpgradeState::fromServer(const platform::Json& entry) {
    const UpgradeState fresh;
    UpgradeState state;
    state.enhance = JsonField::wholeOr(entry, "enhance", fresh.enhance);
    state.refine = JsonField::wholeOr(entry, "refine", fresh.refine);
    state.owner = JsonField::wholeOr(entry, "owner", fresh.owner);
    state.exp = JsonField::wholeOr(entry, "exp", fresh.exp);
    return state;
}
