// SPDX-License-Identifier: GPL-3.0-or-later
// The canvases' and the window surface's images, 0xffRRGGBB words, which the
// page's canvases show once the events are handled, before the program
// waits: the browser paints nothing before then, and a press draws the plot
// twice (the grid and K, then the SWR).
#include <cstdint>
#include <map>
#include <vector>

#include "toolkit/web/toolkit_web.h"

extern "C" {
// `bytes`: R, G, B, A for each pixel, as a canvas keeps them.
void web_show_image(int target, const std::uint8_t* bytes, int width, int height);
}

namespace diplexer {

namespace {

// The platform's face colour, under everything on the window's surface.
constexpr std::uint32_t kFace = 0xfff0f0f0u;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr int kSurfaceWidth = 850;
constexpr int kSurfaceHeight = 630;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool drawn = false;  // since the page showed it
};

std::map<int, Image> images;

// The bytes a canvas takes, made here rather than in the page's script: a
// loop over half a million pixels runs in the script's interpreter at the
// start, far slower than compiled.
std::vector<std::uint8_t> canvasBytes;

void ToCanvasBytes(const Image& image) {
    canvasBytes.resize(image.pixels.size() * 4);
    std::uint8_t* out = canvasBytes.data();
    for (std::uint32_t word : image.pixels) {
        out[0] = std::uint8_t(word >> 16);
        out[1] = std::uint8_t(word >> 8);
        out[2] = std::uint8_t(word);
        out[3] = std::uint8_t(word >> 24);
        out += 4;
    }
}

Image& ImageOf(int target) {
    Image& image = images[target];
    if (image.pixels.empty()) {
        if (target == kWindowSurface) {
            image.width = kSurfaceWidth;
            image.height = kSurfaceHeight;
        } else if (const WebControl* c = WebControlOf(target)) {
            image.width = int(c->area.width);
            image.height = int(c->area.height);
        }
        image.pixels.assign(std::size_t(image.width) * std::size_t(image.height),
                            target == kWindowSurface ? kFace : kWhite);
    }
    return image;
}

}  // namespace

PixelImage BeginDrawing(int target) {
    Image& image = ImageOf(target);
    return PixelImage{image.pixels.data(), image.width, image.height, image.width};
}

void EndDrawing(int target) {
    ImageOf(target).drawn = true;
}

void ShowDrawnImages() {
    for (auto& [target, image] : images) {
        if (image.drawn) {
            ToCanvasBytes(image);
            web_show_image(target, canvasBytes.data(), image.width, image.height);
            image.drawn = false;
        }
    }
}

void ForgetImages() {
    images.clear();
}

}  // namespace diplexer
