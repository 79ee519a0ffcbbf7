#pragma once
// The scene manager, `g_sceneManager`: the one way popups open by layout name, and the
// keeper of the running scene's two top layers (the request-mask layer at z 1000 and the
// tips layer at z 999, where every popup, tip and floating message goes) and of the id of
// the feature view the city shows. It changes scenes by name, remembers what the scene
// left wants the next one to know, and switches the city's feature views.
//
// The manager stands below the UI toolkit, so it does not know the binder: the toolkit
// installs the road by which a layout name becomes a view (setViewRoad), at start.
// Scenes are made by name: scene classes register a maker in the class table
// (registerSceneClass, from a static registrar in their own file), and a manager may
// hold makers of its own (registerScene) that win over the table.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform {
class Node;
class Scene;
}  // namespace platform

class SceneManager {
public:
    // A second popup of the same name within this time is refused unless forced.
    static constexpr float kRepeatGuardSeconds = 0.2f;
    static constexpr int kTipsLayerZ = 999;
    static constexpr int kMaskLayerZ = 1000;
    static constexpr const char* LOGIN_SCENE = "LoginScene";
    static constexpr const char* CITY_SCENE = "CityScene";
    static constexpr const char* BATTLE_SCENE = "BattleScene";
    // The side lines that frame the 640-wide picture on wide screens stand above
    // everything; the key layer lies below everything.
    static constexpr float kSideLineGlobalZ = 2000000;
    static constexpr float kSideLineInnerGlobalZ = 2000001;
    static constexpr int kKeyLayerZ = -1000;
    static constexpr float kTouchSwallowSeconds = 0.2f;
    static constexpr int kTouchSwallowZ = 9999;

    // How a layout name becomes a view: `create` makes and sets it up (its init having
    // run exactly once), `show` pops it in with the caller's argument.
    struct ViewRoad {
        std::function<std::shared_ptr<platform::Node>(const std::string& name)> create;
        std::function<void(platform::Node& view, std::optional<bool> showArg)> show;
    };
    static void setViewRoad(ViewRoad road);

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Opens the layout-bound view of `name` in `parent`: refused (null, "=== clicked too
    // fast") when the same name opened less than 0.2 s ago and `force` is not given;
    // otherwise made, anchored at (1, 1), added, shown with `showArg` unless `show` is
    // false, moved right by the screen's side offset when it stands at x 0, and tracked.
    // Without a parent, or without a road, nothing is made; a name the road cannot make
    // (a view not built yet) floats the "not open yet" message.
    std::shared_ptr<platform::Node> showCCSView(const std::string& name, const std::shared_ptr<platform::Node>& parent,
                                                bool show = true, std::optional<bool> showArg = std::nullopt,
                                                bool force = false);

    // The tips layer of the current scene; null before a scene has its top layers or
    // after that scene has gone.
    std::shared_ptr<platform::Node> getTipsLayer() const;
    std::shared_ptr<platform::Node> getMaskLayer() const;
    // A new empty node in the scene at z `z`.
    static std::shared_ptr<platform::Node> addToScene_(platform::Scene& scene, int z = 1);
    // Gives a new scene its request-mask and tips layers and keeps them as the current;
    // the mask layer becomes the request mask's parent.
    void addTopLayers(platform::Scene& scene);

    // A maker gets the scene data (the caller's table with `from` and `to`).
    using SceneMaker = std::function<std::shared_ptr<platform::Scene>(const platform::Json& data)>;
    using PlainSceneMaker = std::function<std::shared_ptr<platform::Scene>()>;
    // The scene classes of the game, by name, for every manager; an empty maker removes one.
    static void registerSceneClass(const std::string& name, SceneMaker maker);
    static bool hasSceneClass(const std::string& name);
    // Makers of this manager only; they win over the class table. An empty maker removes one.
    void registerScene(const std::string& name, SceneMaker maker);
    void registerScene(const std::string& name, PlainSceneMaker maker);

    // Replaces the running scene with a new one of the name (no transition): the scene
    // data is `data` (or a new table) with `from` the scene left and `to` the new one; the
    // scene left gives its own table as the last scene data (see getLastSceneData); the
    // music stops; the new scene gets its top layers, side lines and back key. Leaving
    // the battle scene collects memory and sets the time scale back to 1. Going to the
    // login scene also ends what the server link still holds for the session that is
    // left (the requests waiting behind a network error). False, with a log line, for a
    // name no maker answers.
    bool changeScene(const std::string& name);
    bool changeScene(const std::string& name, const platform::Json& data);
    // What the scene left by the last change gave, with `from` (the scene left, or the
    // new data's `force` together with its folder, header and view) and `to`; null before.
    platform::Json getLastSceneData() const;
    const std::optional<std::string>& from() const { return _from; }
    const std::optional<std::string>& to() const { return _to; }

    // On wide screens four side lines frame the picture; on every screen a key layer
    // hears the back key, which calls showExit.
    void addSideLine(platform::Scene& scene);
    // Asks the channel to leave the game.
    void showExit();

    // What leaving the battle scene releases: the memory collector's collect, unless a hook
    // is installed in its place (tests count with one); collect runs the same.
    void setLeaveBattleHook(std::function<void()> hook) { _leaveBattleHook = std::move(hook); }
    void collect();

    void setSkipNewPlayerGuide(bool skip) { _isSkipNewPlayerGuide = skip; }
    bool isSkipNewPlayerGuide() const { return _isSkipNewPlayerGuide; }

    void setCurrentViewID(std::optional<int> id) { _currentViewID = id; }
    // Nothing until the city has shown a view.
    std::optional<int> getCurrentViewID() const { return _currentViewID; }
    // Where the main view's scroll stands; kCityFarEnd when a footer button took the player
    // elsewhere, so the main view opens at its far end.
    double cityPosY = 0;
    static constexpr double kCityFarEnd = 10000;
    // A footer button took the player away from the main view.
    void leaveMainByFooter() { cityPosY = kCityFarEnd; }

    // ---- city views ----
    // The city scene hears view switches through this (its onChangeView); the manager
    // stands below the scenes, so the scene registers itself when it is made. An empty
    // handler removes it.
    using ChangeViewHandler = std::function<void(const platform::Json& event)>;
    void setChangeViewHandler(ChangeViewHandler handler) { _changeViewHandler = std::move(handler); }
    // Whether the city can show a view (it has the view's class); the city installs it
    // with its handler. A switch to a view it cannot show leaves the tips and the sounds
    // alone: the city keeps its view and answers with the "not open yet" message.
    using ViewCheck = std::function<bool(const std::string& folder, const std::string& view)>;
    void setViewCheck(ViewCheck check) { _viewCheck = std::move(check); }
    // Switches the city's view: `viewRef` names it ({folder, view, header?, headerStyle?,
    // footerStyle?}), `data` is what the new view receives. Empties the tips layer (the
    // network-error dialog stays, see TipManager::clearLayer) and hands the view-change
    // event to the city scene when it runs; elsewhere nothing changes on screen. Unless
    // the switch is to the view already shown (by the view table's ids; a view without a
    // row counts as 0), the close sound of the current view and the new view's sounds play.
    // A view the city's check refuses changes nothing of this: the city only answers.
    void NewChangeView(const platform::Json& viewRef);
    void NewChangeView(const platform::Json& viewRef, const platform::Json& data);
    // Opens the view of a system id (its last digit names the tab) once the unlock check
    // lets it: a locked system flies its opening level and name, or the plain locked
    // text, and nothing opens. An id the system table lacks is no refusal. A tab puts
    // {selViewIndex, params} in the view data; the keys of `data` are copied over them.
    void changeViewBySysID(int64_t sysID);
    void changeViewBySysID(int64_t sysID, const platform::Json& data);
    // The return record for back buttons: {folder, view, data}, every other key of `info`
    // copied into data. A non-object gives an empty record. Ignored while the running
    // scene is leaving the stage: a view that exits with its scene keeps the record as it
    // stood, so the way back from the next scene's return still leads where it led.
    void recordLastLayerInfo(const platform::Json& info);
    // The record (null before the first); with `take`, a copy, and the record is emptied.
    platform::Json getLastLayerInfo(bool take = false);
    // Opens the recorded view (taking the record), else `fallback`, whose keys other than
    // folder, view and data become the view's data.
    void returnToView(const platform::Json& fallback);
    // A transparent layer over the running scene that takes every touch for `seconds`:
    // true when it was put up, false when one already stands (a tap is being handled).
    bool showTouchSwallowLayer(float seconds = kTouchSwallowSeconds);

    // Page tracking: ends the page named last and begins `name`.
    void trackNewView(const std::string& name);
    const std::optional<std::string>& trackedPage() const { return _oldName; }

private:
    std::optional<int> _currentViewID;
    std::weak_ptr<platform::Node> _maskLayer, _tipsLayer;
    // Popup names opened within the guard time, each with the delay that clears it.
    std::map<std::string, platform::Registration> _flags;
    std::optional<std::string> _oldName;
    std::map<std::string, SceneMaker> _scenes;
    std::optional<std::string> _from, _to;
    std::unique_ptr<platform::Json> _lastSceneData;  // null before the first change that gives one
    std::function<void()> _leaveBattleHook;
    bool _isSkipNewPlayerGuide = false;
    ChangeViewHandler _changeViewHandler;
    ViewCheck _viewCheck;
    std::unique_ptr<platform::Json> _lastLayer;  // null until the first record
    std::weak_ptr<platform::Node> _touchSwallowLayer;
    platform::Registration _touchSwallowEnd;
};

extern std::unique_ptr<SceneManager> g_sceneManager;
