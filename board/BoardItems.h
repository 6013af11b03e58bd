#pragma once

#include "board/BoardGeometry.h"

// The entry of BoardItems whose rectangle holds the point, or 0; entries are tried in order.
int ItemAt(int X, int Y);
