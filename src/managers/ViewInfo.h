#pragma once
// The view table, `g_viewInfo`: every view the city can show in its content area, by
// folder and view name, with its id (ids and system ids share one numbering; the last
// digit of a system id names a tab) and the header and footer the city frame puts around
// it. The scene manager looks views up here to tell a switch to the view already shown
// and to open the view of a system id. It holds the rows of the views the game has so
// far; each feature's rows arrive with the feature.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"

class ViewInfo {
public:
    struct ViewByID {
        std::string folder;
        std::string view;
        int tab = 0;
    };

    ViewInfo();
    ~ViewInfo();

    // The row {id, header, headerStyle, footerStyle}; nothing (with a warning naming the
    // folder, or the folder and view) when the table lacks it.
    std::optional<platform::Json> getViewInfo(const std::string& folder, const std::string& view) const;
    // The folder, view and tab (id % 10) of the row whose id is the id with its last digit
    // 0; nothing when no row has it. A row whose own id is no multiple of 10 is found by
    // name only.
    std::optional<ViewByID> getViewInfoByID(int id) const;
    // Adds or replaces the row of a view; a feature that opens as a pop-up gives its row
    // `viewType` (1 a layout panel, 2 a dialog), `view`, `isMask`, `isAnimation` and
    // `panelType`. The folder is made when the table lacks it.
    void setViewInfo(const std::string& folder, const std::string& view, const platform::Json& row);

private:
    std::unique_ptr<platform::Json> _table;  // folder -> {id, views: {name -> row}}
};

extern std::unique_ptr<ViewInfo> g_viewInfo;
