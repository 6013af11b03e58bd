#pragma once

#include <string>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace probe {

tk::TColor At(const tk::PixelImage& img, int x, int y);

// Dark ink: all channels at most this bright.
bool IsInk(tk::TColor c, int maxChannel = 110);
bool IsRed(tk::TColor c);

// Bounding box of the pixels inside area that satisfy pred; empty when none.
template <class Pred>
tk::TRect BoundsOf(const tk::PixelImage& img, const tk::TRect& area, Pred pred) {
    tk::TRect box{area.Right, area.Bottom, area.Left, area.Top};
    bool any = false;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (pred(At(img, x, y))) {
                any = true;
                if (x < box.Left) box.Left = x;
                if (y < box.Top) box.Top = y;
                if (x + 1 > box.Right) box.Right = x + 1;
                if (y + 1 > box.Bottom) box.Bottom = y + 1;
            }
    return any ? box : tk::TRect{};
}

template <class Pred>
int Count(const tk::PixelImage& img, const tk::TRect& area, Pred pred) {
    int n = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) n += pred(At(img, x, y));
    return n;
}

// Writes a PNG into the build tree's test-pictures folder, for a person to look at.
void SavePng(const tk::PixelImage& img, const std::string& name);

}  // namespace probe
