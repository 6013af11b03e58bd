#pragma once

#include "toolkit/Icon.h"

// The window icon made of its art: the art's white background is see-through, as the icon's
// mask made it, and every other colour is shown.
tk::TIcon WindowIcon(tk::PixelImage art);
