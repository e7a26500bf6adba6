/*
 * Reaches the X server through the connection Qt already holds, to write one property of a window,
 * read another, and sort raw platform events. OfferMaximiseWithoutResize reads the Motif hints,
 * changes only the functions and writes them back. AllowedActions decodes the window manager's
 * list of actions. ReadX11Event tells a caller when either property has changed and so when to
 * call those two again. They share the atoms that AtomsOf interns on first use, and without an X
 * connection each gives up before sending a request.
 */
#include "vcl/qt/x11.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The Motif window manager hints: five 32-bit fields; the first says which others count. Of the
// functions, all but resizing are offered.
enum : std::uint32_t {
    MwmHintsFunctions = 1u << 0,
    MwmFuncResize = 1u << 1,
    MwmFuncMove = 1u << 2,
    MwmFuncMinimize = 1u << 3,
    MwmFuncMaximize = 1u << 4,
    MwmFuncClose = 1u << 5,
};
// Bits 2 to 5, so 4 + 8 + 16 + 32 = 60; the resize bit, 2, is the one left out.
constexpr std::uint32_t noResize = MwmFuncMove | MwmFuncMinimize | MwmFuncMaximize | MwmFuncClose;

// xcb allocates replies with malloc and leaves them to the caller, so they must go back through
// free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection()
{
    // qGuiApp is null until the application object exists, and the interface is null on any
    // platform but xcb.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 is only_if_exists: the server creates an atom nobody has used yet. Waiting for the
    // reply costs a round trip for each name.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms this file speaks of, interned once on the application's one connection.
struct Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t allowedActions;
    xcb_atom_t maximizeHorz;
    xcb_atom_t maximizeVert;
    xcb_atom_t resize;
};

const Atoms& AtomsOf(xcb_connection_t* connection)
{
    // Filled on the first call only; later calls ignore their argument.
    static const Atoms atoms{
        InternAtom(connection, "_MOTIF_WM_HINTS"), InternAtom(connection, "_NET_WM_ALLOWED_ACTIONS"),
        InternAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"), InternAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT"),
        InternAtom(connection, "_NET_WM_ACTION_RESIZE")};
    return atoms;
}

ReplyPtr<xcb_get_property_reply_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type)
{
    // Reads from offset 0 without deleting, at most 1024 units of 32 bits, which is 4096 bytes. A
    // property that is not set still yields a reply, with type none and format 0; only a failed
    // request yields null.
    return ReplyPtr<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}

} // namespace

bool OnX11()
{
    return Connection() != nullptr;
}

void OfferMaximiseWithoutResize(QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t motifHints = AtomsOf(connection).motifHints;
    std::array<std::uint32_t, 5> hints{}; // flags, functions, decorations, input mode, status
    const auto reply = ReadProperty(connection, id, motifHints, XCB_ATOM_ANY);
    // Five fields of 4 bytes, so at least 20 bytes are needed; with less, the zeros stand and no
    // field but the functions will count.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= int(sizeof hints))
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    // This also ends a loop: the write below raises a property event, which brings the caller back
    // here, and the second time the values match.
    if ((hints[0] & MwmHintsFunctions) && hints[1] == noResize)
        return; // already so: writing again would only report another change
    // Setting the bit with OR keeps the other flags, so decorations read above still count.
    hints[0] |= MwmHintsFunctions;
    hints[1] = noResize;
    // The length counts 32-bit items, 5 here, not bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, hints.size(), hints.data());
    // xcb only queues the request; the flush sends it now.
    xcb_flush(connection);
}

std::optional<TAllowedActions> AllowedActions(QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    const Atoms& atoms = AtomsOf(connection);
    const auto reply =
        ReadProperty(connection, static_cast<xcb_window_t>(window.winId()), atoms.allowedActions, XCB_ATOM_ATOM);
    // An absent property has type none and ends here as "not said", while an empty list of atoms
    // passes and answers false to both.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return std::nullopt;
    const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 atoms.
    const auto* end = listed + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    auto lists = [&](xcb_atom_t action) { return std::find(listed, end, action) != end; };
    return TAllowedActions{lists(atoms.maximizeHorz) && lists(atoms.maximizeVert), lists(atoms.resize)};
}

TX11Event ReadX11Event(const QByteArray& type, const void* message)
{
    // Qt names the kind of native message in `type`; the cast below holds only for this one.
    if (type != "xcb_generic_event_t")
        return TX11Event::Other;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masked off, 156 becomes 28, the property
    // event.
    switch (event->response_type & ~0x80) {
    case XCB_DESTROY_NOTIFY:
        return TX11Event::Destroyed;
    case XCB_PROPERTY_NOTIFY: {
        xcb_connection_t* connection = Connection();
        if (!connection)
            return TX11Event::Other;
        const xcb_atom_t atom = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
        if (atom == AtomsOf(connection).motifHints)
            return TX11Event::MotifHintsChanged;
        if (atom == AtomsOf(connection).allowedActions)
            return TX11Event::AllowedActionsChanged;
        return TX11Event::Other;
    }
    default:
        return TX11Event::Other;
    }
}
