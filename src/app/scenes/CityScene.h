#pragma once
// The city: the hub between battles. Every feature view opens inside it (onChangeView,
// which the scene manager's NewChangeView hands on), framed by a header on top and the
// footer below; the idle battle stays alive on its own layer while other views show.
// The scene sends the heartbeat on entry and every 20 s while it runs.
//
// Views are made from a fixed table of classes by folder and view name (registerView);
// a view the table lacks (or the view table has no row for) is not open yet: the view
// shown stays and the "not open yet" message floats. The header and footer are made the
// same way by their names ("header" the city header, "header1".. the currency strips,
// "footer").
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

class CityScene : public platform::ui::Screen<platform::Scene> {
public:
    static constexpr const char* NAME = "CityScene";
    static constexpr const char* BATTLE_VIEW = "BattleView";
    static constexpr const char* FOOTER = "footer";
    static constexpr int BATTLE_ZORDER = 1;
    static constexpr int BG_ZORDER = 2;
    static constexpr int CONTENT_LAYER_ZORDER = 6;
    static constexpr int HEADER_ZORDER = 8;
    static constexpr int FOOTER_ZORDER = 9;
    static constexpr int TOP_ZORDER = 100;
    static constexpr int HEAD_LAYER_TAG = 1999999;
    static constexpr float kHeaderSlide = 225;
    static constexpr float kFooterSlide = 120;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSwallowSeconds = 0.2f;
    static constexpr float kGuideSwallowSeconds = 0.7f;

    // A view class: how it is made, and how it takes the data it is opened with (none:
    // it takes no data).
    struct ViewClass {
        std::function<std::shared_ptr<platform::Node>()> make;
        std::function<void(platform::Node& view, const platform::Json& data)> receive;
    };
    // A class without a maker takes the entry out again.
    static void registerView(const std::string& folder, const std::string& view, ViewClass viewClass);
    static bool hasView(const std::string& folder, const std::string& view);
    // Whether a request for the view can open something: its row exists, and a view row
    // has its class (a dialog row opens through the tip road).
    static bool canShow(const std::string& folder, const std::string& view);
    // Header and footer classes by name; the header maker gets the header name.
    using FrameMaker = std::function<std::shared_ptr<platform::Node>(const std::string& name)>;
    static void registerFrame(const std::string& name, FrameMaker maker);
    // A frame of a registered name, made with that name; null for a name not registered.
    static std::shared_ptr<platform::Node> makeFrame(const std::string& name);

    static std::shared_ptr<CityScene> create(const platform::Json& sceneData);
    explicit CityScene(const platform::Json& sceneData);
    ~CityScene() override;

    void onEnter() override;
    void onExit() override;

    // request: {folder, view, header?, headerStyle?, footerStyle?, data?}
    void onChangeView(const platform::Json& request);
    void setHeader(const std::string& headerName, const std::string& headerStyle, int zOrder);
    void setFooter(const std::string& footerStyle);
    void heartBeat();
    // A currency event: the header rolls from the values before the change (`param`: the
    // change, by hp, mp, lv, gold, diamond) to the player's values, unless `isAnim` is false.
    void onModifyMsg(const platform::Json& event);
    std::shared_ptr<platform::Node> createView(const std::string& viewName, const std::string& folder) const;

    const std::shared_ptr<platform::Node>& getBgLayer() const { return _bgLayer; }
    // How a screen's own picture lies on the background layer: as drawn, from the lower
    // left corner; stretched to fill the screen; or stretched and mirrored.
    enum class Backdrop { AsDrawn, Stretched, StretchedMirrored };
    // Adds `image` to the background layer of the running city; null when the running
    // scene is not the city or has no background layer.
    static std::shared_ptr<platform::Node> putBackground(const std::string& image, Backdrop backdrop = Backdrop::AsDrawn);
    // The background of the view shown: one node on the background layer (made when the
    // layer lacks it, emptied at each call) holds `image`, its lower-left corner at
    // (0, -40 - extra height). `framed` lays the list frame picture over it, cut away
    // inside the list window (640 x 708 + extra height, at (0, 115 - extra height)), where
    // the image shows through.
    void showClipBg(const std::string& image, bool framed);
    static constexpr const char* CLIP_BG = "clipBg";
    static constexpr const char* CLIP_FRAME_IMAGE = "bg/public_168.png";
    const std::shared_ptr<platform::Node>& getContentLayer() const { return _contentLayer; }
    const std::shared_ptr<platform::Node>& getBattleLayer() const { return _battleLayer; }
    const std::shared_ptr<platform::Node>& getTopLayer() const { return _topLayer; }
    const platform::Json& getSceneData() const { return *_sceneData; }
    const std::string& curContent() const { return _curContent; }
    std::shared_ptr<platform::Node> head() const { return _head.lock(); }
    std::shared_ptr<platform::Node> foot() const { return _foot.lock(); }
    std::shared_ptr<platform::Node> mainView() const { return _mainView.lock(); }

    // The previous-layer record {folder, view, data}: every other key of `info` goes into
    // data; a non-object clears it.
    void recordPrevLayerInfo(const platform::Json& info);
    platform::Json getPrevLayerInfo(bool alsoRecordLast = false) const;

private:
    void openFirstView();
    void returnFromBattle();
    void openView(const std::string& folder, const std::string& view, const platform::Json& data);
    void showBattleView();
    void openGuideFirstView();
    // The view data of a tutorial step: its `paramkey` keys (split on ";") paired in order
    // with its `paramValue` values.
    static platform::Json guideData(const platform::Json& step);
    // Opens the view of a view id; false when the table has no view for it.
    bool openViewByID(int id, const platform::Json& data);

    std::unique_ptr<platform::Json> _sceneData;
    std::unique_ptr<platform::Json> _prevLayer;
    std::string _curContent;
    std::shared_ptr<platform::Node> _battleLayer, _bgLayer, _contentLayer, _topLayer;
    std::weak_ptr<platform::Node> _head, _foot, _mainView;
};
