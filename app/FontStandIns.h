#pragma once

// The faces the lesson names are Windows faces, seldom installed elsewhere. Each is asked for
// with the installed faces that stand in for it: a metric-compatible Latin face, then the one
// CJK face for the Chinese. Given before the first text is drawn.
void UseFontStandIns();
