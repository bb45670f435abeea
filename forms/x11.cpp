#include "x11.h"

#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb's replies are malloc'ed.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// An atom is asked for first and its reply read later, so that requests sent
// together cost one round trip.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked)
{
    const auto reply = Own(xcb_intern_atom_reply(connection, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit items; empty when the window has none of that type.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// Qt's connection to the X server, null when Qt runs elsewhere (the offscreen
// platform offers the interface too, without a connection) or the window has
// no native window yet.
xcb_connection_t* Connection(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != "xcb" || !window || !window->handle()) return nullptr;
    return connection;
}

}  // namespace

bool RequestFrameExtents(QWindow* window)
{
    xcb_connection_t* connection = Connection(window);
    if (!connection) return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_query_tree_cookie_t askedTree = xcb_query_tree(connection, id);
    const xcb_intern_atom_cookie_t askedRequest = AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t askedSupported = AskAtom(connection, "_NET_SUPPORTED");
    const auto tree = Own(xcb_query_tree_reply(connection, askedTree, nullptr));
    const xcb_atom_t request = AtomOf(connection, askedRequest);
    const xcb_atom_t supportedAtom = AtomOf(connection, askedSupported);
    if (!tree) return false;
    const xcb_window_t root = tree->root;
    const auto supported = Property(connection, root, supportedAtom, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

QMargins FrameExtents(QWindow* window)
{
    xcb_connection_t* connection = Connection(window);
    if (!connection) return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = AtomOf(connection, AskAtom(connection, "_NET_FRAME_EXTENTS"));
    // Asked for when the window was made, the answer has mostly come by now;
    // else it is looked for every half millisecond (openbox takes 1 to 3 ms).
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(200);
    do {
        const auto frame = Property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4)  // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::usleep(500);
    } while (steady_clock::now() < deadline);
    return {};
}

bool DisplayOpens()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}
