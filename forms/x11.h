#pragma once

#include <QMargins>

class QWindow;

// What the layer asks of an X11 display directly, beyond what Qt offers.

// Asks the window manager for the frame that it will put around `window`
// once mapped (EWMH _NET_REQUEST_FRAME_EXTENTS), without waiting for the
// answer, which comes as a property of the window. False when Qt does not run
// on X11 or when the window manager does not take such requests.
bool RequestFrameExtents(QWindow* window);

// The window manager's answer to RequestFrameExtents, waited for a moment if
// it has not come yet; null when it does not come.
QMargins FrameExtents(QWindow* window);

// Whether a connection to the X display that DISPLAY names can be opened.
bool DisplayOpens();
