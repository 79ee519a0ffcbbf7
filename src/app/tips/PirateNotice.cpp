/*
 * Offers a pirate find waiting in the level manager in a two-button dialog: button 2 opens the
 * pirate view, any other result runs the caller's function.
 */
#include "app/tips/PirateNotice.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

// True means a find was taken, even if no tip manager was there to show it; onFirst is not run in
// that case.
bool PirateNotice::show(const Texts& words, std::function<void()> onFirst) {
    if (!g_levelManager) return false;
    const Json pirate = g_levelManager->getPirateFound();
    if (pirate.is_null()) return false;
    // Cleared before the dialog opens, so the same find isn't offered twice.
    g_levelManager->setPirateFound(Json());
    if (!g_tipManager) return true;
    const int64_t id = JsonField::wholeOr(pirate, "id", 0);
    const Json row = g_clientDB ? g_clientDB->getBaseVoById("piratedata", id).value_or(Json::object()) : Json::object();
    g_tipManager->showConfirm(
        [onFirst = std::move(onFirst)](int button) {
            if (button == 2) {
                if (g_sceneManager) g_sceneManager->changeViewBySysID(kPirateSystem);
            } else if (onFirst) {
                onFirst();
            }
        },
        texts::get(kTextTitle),
        Json(texts::get(words.message, JsonField::textOr(row, "name", ""), JsonField::wholeOr(pirate, "level", 0))),
        texts::get(words.first), texts::get(words.second));
    return true;
}
