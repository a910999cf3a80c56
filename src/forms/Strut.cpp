#include "forms/Strut.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace forms {
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

void setCardinals(xcb_connection_t* connection, xcb_window_t window, const char* name, const uint32_t* values, uint32_t count)
{
    const xcb_atom_t property = atom(connection, name);
    if (property != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, count, values);
}

} // namespace

void AnnounceRightStrut(QWidget* window, int width, int top, int bottom)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* connection = x11->connection();
    const QScreen* screen = window->screen();
    if (!connection || !screen)
        return;
    // In the root window's device pixels, the right strip from the root's right edge (beyond
    // this screen's when screens stand side by side). A screen's corner is the same in both.
    const double ratio = window->devicePixelRatioF();
    const auto device = [ratio](int pixels) { return static_cast<int>(std::lround(std::max(0, pixels) * ratio)); };
    const QRect area = screen->geometry();
    const int screenRight = area.left() + device(area.width());
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int rootRight = root ? std::max<int>(root->width_in_pixels, screenRight) : screenRight;
    const bool keeps = width > 0;
    const auto cardinal = [keeps](int value) { return keeps ? static_cast<uint32_t>(std::max(0, value)) : 0u; };
    const uint32_t right = cardinal(rootRight - screenRight + device(width));
    const uint32_t startY = cardinal(area.top() + device(top));
    const uint32_t endY = cardinal(area.top() + device(std::min(area.height(), bottom)) - 1);

    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    // left, right, top, bottom, then the start and end of each: left y, right y, top x, bottom x.
    const std::array<uint32_t, 12> partial{0, right, 0, 0, 0, 0, startY, endY, 0, 0, 0, 0};
    setCardinals(connection, id, "_NET_WM_STRUT_PARTIAL", partial.data(), 12);
    const std::array<uint32_t, 4> strut{0, right, 0, 0};
    setCardinals(connection, id, "_NET_WM_STRUT", strut.data(), 4);
    xcb_flush(connection);
}

} // namespace forms
