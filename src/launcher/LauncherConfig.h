#pragma once
// The launcher's configuration: the constants the whole client reads (screen, version,
// request signing, a few battle values, the launcher's text ids), the rule that turns a
// version text into the version number, and the two screen-adaptation values.
//
// The values that depend on the run (the debug level, the running version and the
// adaptation) live in `g_launcherConfig` and are worked out afresh by `load()` at every
// launcher start, so a restart after a hot update begins at the shipped version again
// and the launcher raises it from there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- Screen ----------------------------------------------------------------------------
inline constexpr std::string_view CONFIG_SCREEN_ORIENTATION = "portrait";
inline constexpr int CONFIG_SCREEN_WIDTH = 640;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;
// The whole design area stays visible; the launcher's screen set-up applies it.
inline constexpr std::string_view CONFIG_SCREEN_AUTOSCALE = "SHOW_ALL";
// The design height over the design width.
inline constexpr double DESIGN_RATE = 1.5;

// ---- Requests ----------------------------------------------------------------------------
// While not 0, requests carry their signature. (The signing key itself is a setting:
// Settings::gameKey.)
inline constexpr int VERIFY_SING = 1;

// ---- Battle ------------------------------------------------------------------------------
// While above 0, each normal attack of a unit on the player's side gives it this much
// extra energy.
inline constexpr int BATTLE_ENERGY_MAX = 0;
// 1: critical-hit and dodge tips as the units' effect labels; otherwise as small sprites.
inline constexpr int BATTLE_TIP_MODE = 1;
// Factor on the configured sizes of skill effects.
inline constexpr double SKILL_SCALE = 1.2;
// File extension of armature files: the armature N is "animation/N/N" + this.
// Armature files are our own JSON description (see docs/armature-format.md).
inline constexpr std::string_view ANIMATION_TYPE = ".json";
// The head-card kind of pet icon of the battle interface.
inline constexpr std::string_view SPR_HEAD = "headcard";
inline constexpr std::string_view FIGHT_TIME_KEY = "fight_time_key";
inline constexpr int DIST_RESET_MAX = 5;
inline constexpr int SQ_DIST_RESET_MAX = 25;
inline constexpr int SOLDIER_GAP = 20;
inline constexpr int SOLDIER_GAP_SQ = 400;
inline constexpr int DX_DIST_MAX = 10;
inline constexpr int SQ_DIST_MAX = 100;
inline constexpr int ROLE_MOVE_SPEED = 100;
inline constexpr int BATTLE_FIELD_SX = 0;
inline constexpr int BATTLE_FIELD_SY = 160;
inline constexpr int BATTLE_FIELD_GRIDSIZE = 32;
inline constexpr int BATTLE_FIELD_DUALGRIDSIZE = 64;
inline constexpr int BATTLE_FIELD_QUADGRIDSIZE = 128;
inline constexpr int DETA_ZORDER = 100;
inline constexpr int ATK_NORMAL = 0;
inline constexpr int ATK_DIRECTIVITY = 1;
inline constexpr int ATK_AREA = 2;
inline constexpr double BREAK_HP_RATIO = 0.08;
inline constexpr double BROKEN_ADD_CDTIME = 0.3;

// ---- Framework switches --------------------------------------------------------------------
inline constexpr bool DEBUG_FPS = false;
inline constexpr bool DEBUG_MEM = false;
inline constexpr bool LOAD_DEPRECATED_API = false;
inline constexpr bool LOAD_SHORTCODES_API = true;

// ---- Life cycle ----------------------------------------------------------------------------
// Seconds in the background after which the game returns to the login scene.
inline constexpr int ENTER_BACKGROUND_TIMEOUT = 1800;

// ---- Launcher text ids ---------------------------------------------------------------------
// The launcher looks its texts up by these numbers in its own table; the game's text
// table reuses some of the numbers for other texts.
inline constexpr int STR_LCHER_HAS_INIT_NET = 100001;
inline constexpr int STR_LCHER_HAS_UPDATE = 100002;
inline constexpr int STR_LCHER_UPDATING_TEXT = 100003;
inline constexpr int STR_LCHER_NET_ERROR = 100004;
inline constexpr int STR_LCHER_HAS_GET_SERVERLIST = 100005;
inline constexpr int STR_LCHER_NET_GET_SERVERLIS_ERROR = 100006;
inline constexpr int STR_LCHER_HAS_INIT_GAME_DATA = 100007;

// The shipped version file, as the search paths resolve it.
inline constexpr std::string_view SHIPPED_VERSION_FILE = "res/version.json";

// The object of a version file: the version text and the world-information address up
// to where its query begins.
struct UpdateJsonConfig {
    std::string version;
    std::string url;
};

// The two screen-adaptation values of a window.
struct ScreenAdaptation {
    // Extra design height of a screen taller than 2:3.
    double subHeight = 0;
    // Side offset of a screen wider than 2:3.
    double offsetX = 0;
};

class LauncherConfig {
public:
    // Debug level: 0 silences printing and dumps; above 1 the launcher's JSON reader
    // reports failed encodes and decodes. load() hands it to DebugLevel, which is what the
    // logging helpers and the JSON reader test.
    int DEBUG = 1;
    // The running version number: the shipped one after load(), raised by the launcher
    // to a newer downloaded version and after each applied patch.
    int64_t GAME_VERSION = 0;
    double ADPAT_SUB_HEIGHT = 0;
    double ADPAT_OFFSET_X = 0;

    // Runs the configuration afresh: the debug level, the shipped version (0, with an
    // error line, when the shipped version file cannot be read) and the adaptation of
    // a window of `width` by `height` (the window as the director reports it now).
    void load(double width, double height);

    // The pieces of `text` between plain occurrences of `separator`, from the left,
    // empty pieces included. Nothing for an empty separator.
    static std::optional<std::vector<std::string>> splitStr(std::string_view text, std::string_view separator);

    // The version number of a version text such as "v_1_2_3": with the pieces between
    // "_" numbered from 1, piece 2 * 10,000,000 + piece 3 * 100,000 + piece 4. Piece 1
    // never counts, later pieces are ignored, a missing piece counts 0. Nothing when one
    // of pieces 2 to 4 is not a whole decimal number.
    static std::optional<int64_t> splitVersion(std::string_view text);

    // The version file at `path` (through the search paths). Nothing, with the line
    // "not file version.json", when it is missing or is not a version file.
    static std::optional<UpdateJsonConfig> getUpdateJsonConfig(const std::string& path);

    // The adaptation values of a window of `width` by `height`.
    static ScreenAdaptation computeAdaptation(double width, double height);
};

// The launcher's run-time configuration values.
extern LauncherConfig g_launcherConfig;
