#pragma once
// Draws the running scene, then the host overlay, with the render device.
//
// Play draws and presents every frame; headless runs draw only when a picture is asked for, so a
// script runs far faster than real time. Pictures are the window's size, rows top first, as the
// player sees them.

#include <string>

namespace engine {

class Image;

// Draws a frame to the window and presents it (nothing headless, where no one looks).
void presentFrame();
// The running scene and the overlay as they are now; false without a renderer or a scene.
bool renderSceneToImage(Image& out);
// renderSceneToImage, written as PNG to a full path; false (and a log line) on failure.
bool saveScreenshot(const std::string& path);

}  // namespace engine
