#pragma once

#include <QMargins>

class QWindow;

// What the layer asks of an X11 display directly, beyond what Qt offers.

// The frame that the window manager will put around `window`, asked of it
// before the window is mapped (EWMH _NET_REQUEST_FRAME_EXTENTS). Null when Qt
// does not run on X11, when the window manager does not take such requests,
// or when it does not answer within a moment.
QMargins RequestFrameExtents(QWindow* window);

// Whether a connection to the X display that DISPLAY names can be opened.
bool DisplayOpens();
