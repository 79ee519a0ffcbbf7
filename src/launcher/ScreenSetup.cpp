/*
 * Works out the size of the coordinate space the game draws in from the frame size, a configured
 * size and a policy name. compute touches no director; apply gives it the director's frame and
 * passes the result back, except under NONE. SHOW_ALL and the two fixed policies change one
 * configured side so that the result has the frame's proportions.
 */
#include "launcher/ScreenSetup.h"


#include "platform/core/Log.h"

using platform::ResolutionPolicy;
using platform::Size;

DesignResolution ScreenSetup::compute(Size frame, double designWidth, double designHeight, std::string policyName) {
    const double w = frame.width, h = frame.height;
    // If either side is missing, both are replaced by the frame's.
    if (designWidth <= 0 || designHeight <= 0) {
        designWidth = w;
        designHeight = h;
    }
    // A square frame gets FIXED_WIDTH.
    if (policyName.empty()) policyName = h < w ? "FIXED_HEIGHT" : "FIXED_WIDTH";
    for (char& c : policyName)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

    DesignResolution out;
    out.configured = Size(static_cast<float>(designWidth), static_cast<float>(designHeight));
    double width = designWidth, height = designHeight;
    if (policyName == "SHOW_ALL") {
        // With a 1280x720 frame and a 960x640 design, 1.33 exceeds 1.125, so the height stays 640
        // and the width becomes about 1138.
        if (w / designWidth > h / designHeight)
            width = designHeight * w / h;
        else
            height = designWidth * h / w;
        out.policy = ResolutionPolicy::SHOW_ALL;
    } else if (policyName == "FILL_ALL") {
        width = w;
        height = h;
        out.policy = ResolutionPolicy::FILL_ALL;
    } else if (policyName == "NONE") {
        out.configured = frame;
        out.size = frame;
        out.set = false;
        return out;
    } else {
        if (policyName == "FIXED_WIDTH") {
            height = h / (w / designWidth);
        } else if (policyName == "FIXED_HEIGHT") {
            width = w / (h / designHeight);
        } else {
            platform::Log::error("Launcher - invalid CONFIG_SCREEN_AUTOSCALE \"{}\"", policyName);
        }
        // After a fixed policy the proportions match, so NO_BORDER crops nothing; an unknown name
        // keeps the configured size, which may be cropped.
        out.policy = ResolutionPolicy::NO_BORDER;
    }
    out.size = Size(static_cast<float>(width), static_cast<float>(height));
    return out;
}

DesignResolution ScreenSetup::apply(platform::Director& director, double designWidth, double designHeight,
                                    const std::string& policyName) {
    DesignResolution resolution = compute(director.getFrameSize(), designWidth, designHeight, policyName);
    if (resolution.set)
        director.setDesignResolutionSize(resolution.size.width, resolution.size.height, resolution.policy);
    return resolution;
}
