#include "app/DockStrip.h"

#include "forms/Form.h"
#include "forms/Registry.h"
#include "forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quillon {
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

// The strip `width` pixels wide at the screen's right edge, from `top` to `bottom` (excluded);
// 0 gives it back. Only under X11, once the window has a native window.
void announceRightStrut(QWidget* window, int width, int top, int bottom)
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

} // namespace

DockStrip::DockStrip(forms::Form& dock) : dock_(dock)
{
    dock_.widget()->installEventFilter(this);
    // A window manager frees the area only once it has heard of the strip.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { fitOtherShownWindows(); });
}

DockStrip::~DockStrip() { forms::SetReservedStripPixels(0); }

void DockStrip::keep()
{
    const QPoint at = rightEdgePlace();
    dock_.move(forms::PixelsToTwips(at.x()), forms::PixelsToTwips(at.y()));
    const int strip = std::max(0, forms::ScreenSizePixels().width() - at.x());
    const bool changed = strip != forms::ReservedStripPixels();
    forms::SetReservedStripPixels(strip);
    announce();
    if (changed)
        fitOtherShownWindows();
}

QPoint DockStrip::rightEdgePlace() const
{
    // By its size as shown, smaller than designed on a small screen.
    const QSize screen = forms::ScreenSizePixels();
    const QSize outer = dock_.outerPixels();
    return QPoint(screen.width() - outer.width(), (screen.height() - outer.height()) / 2);
}

bool DockStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Told before it maps, so nothing is placed under it meanwhile, and again for each native
    // window a change of flags makes.
    if (event->type() == QEvent::Show)
        announce();
    else if (event->type() == QEvent::Move && dock_.visible())
        returnToRightEdge();
    return QObject::eventFilter(watched, event);
}

void DockStrip::returnToRightEdge()
{
    // Off its edge the dock would leave a sliver to reach the tools by. Once per round of
    // events, however many steps the move came in.
    if (returning_)
        return;
    returning_ = true;
    QTimer::singleShot(0, this, [this] {
        returning_ = false;
        if (dock_.visible() && dock_.widget()->pos() != rightEdgePlace())
            keep();
    });
}

void DockStrip::fitOtherShownWindows()
{
    // The hidden ones are fitted when shown again.
    for (forms::Form* form : forms::Registry::instance().openForms()) {
        if (form != &dock_ && form->visible())
            form->fitToScreen();
    }
}

void DockStrip::announce()
{
    const int top = forms::TwipsToPixels(dock_.top());
    announceRightStrut(dock_.widget(), forms::ReservedStripPixels(), top, top + dock_.outerPixels().height());
}

} // namespace quillon
