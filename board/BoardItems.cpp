/*
 * Hit-tests a board point against BoardItems; the lowest-numbered match wins.
 */
#include "board/BoardItems.h"

int ItemAt(int X, int Y) {
    for (int i = 1; i <= kLastItem; ++i)
        if (BoardItems[i].Holds(X, Y)) return i;
    return 0;
}
