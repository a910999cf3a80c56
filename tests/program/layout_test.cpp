// Every window of the tour, on a class with the longest names, on the common classroom screen,
// a netbook's and the smallest: each window stands wholly on the screen left of the dock; its
// captions show from their first letter, cut only at their end, broken at blanks and hyphens
// where a word fits its line, in readable type where they shrink to fit and whole in their box
// where they do not; its pictures and captions lie inside the window; no picture lies over the
// words of a caption beneath it; and a list's lines and a button's words are readable and whole.
#include "support/TestProgram.h"
#include "support/Tour.h"

#include "app/DockBar.h"
#include "forms/Screen.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>

namespace quillon::test {
namespace {

// The pixels of a picture's edge the window's edge may cut.
constexpr int kPictureEdge = 8;

// The control's widget where it lies in the window's client area.
QRect InWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Whether `upper` is drawn over `lower`: the later of two siblings is in front, a child in front
// of its parent, and two widgets of different boxes stack as the boxes do.
bool DrawnOver(const QWidget* upper, const QWidget* lower)
{
    if (upper->isAncestorOf(lower))
        return false;
    if (lower->isAncestorOf(upper))
        return true;
    const QWidget* a = upper;
    while (a->parentWidget() && !a->parentWidget()->isAncestorOf(lower))
        a = a->parentWidget();
    const QWidget* b = lower;
    while (b->parentWidget() != a->parentWidget())
        b = b->parentWidget();
    const QObjectList& order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// The pixels a picture's widget paints, itself alone (its boxes' and children's left out): where
// a picture is see-through, what lies beneath shows.
QImage OwnPaint(QWidget* widget)
{
    QImage paint(widget->size(), QImage::Format_ARGB32_Premultiplied);
    paint.fill(Qt::transparent);
    widget->render(&paint, QPoint(), QRegion(), QWidget::RenderFlags());
    return paint;
}

// Whether the two paintings, each at its place in the window, cover a pixel in common.
bool Overlap(const QImage& upper, QPoint upperAt, const QImage& lower, QPoint lowerAt)
{
    const QRect common = QRect(upperAt, upper.size()) & QRect(lowerAt, lower.size());
    for (int y = common.top(); y <= common.bottom(); ++y) {
        for (int x = common.left(); x <= common.right(); ++x) {
            if (qAlpha(upper.pixel(QPoint(x, y) - upperAt)) > 0 && qAlpha(lower.pixel(QPoint(x, y) - lowerAt)) > 0)
                return true;
        }
    }
    return false;
}

// A caption of fixed type fits its box when its lines do: the room under the last line's
// baseline may hang past the box while no letter reaches down into it.
bool FitsItsBox(const forms::Label& label)
{
    const QRect box(QPoint(0, 0), label.widget()->size());
    QRect needed = label.shownTextRect();
    static const QRegularExpression descending(QStringLiteral("[gjpqyQ,;()\\[\\]{}|/_@$]"));
    if (!label.shownText().contains(descending))
        needed.setBottom(needed.bottom() - QFontMetrics(label.shownFont()).descent());
    return needed.left() >= box.left() && needed.right() <= box.right() && needed.top() >= box.top() && needed.bottom() <= box.bottom();
}

// The pictures a design lays over the window's other controls while they are open, as a dialog
// would lie over them: the bank's student options, whose own controls stand in it.
bool OverlaidPanel(const forms::Control& picture)
{
    for (const QWidget* w = picture.widget(); w; w = w->parentWidget()) {
        const forms::Control* control = forms::ControlOf(w);
        if (control && control->name() == QLatin1String("StudentOptionsBANK"))
            return true;
    }
    return false;
}

// A caption fitted to its box shows in the middle of its height; one of fixed type stands at the top.
bool ShrinksToFit(const forms::Label& label)
{
    return static_cast<const QLabel*>(label.widget())->alignment() & Qt::AlignVCenter;
}

class Layout : public ProgramFixture, public testing::WithParamInterface<StopOnScreen> {
protected:
    void SetUp() override
    {
        forms::SetScreenSizeOverride(GetParam().screen);
        WriteLongNamesClass();
    }

    void expectCaptionsShowRightly(forms::Form& form)
    {
        QWidget* window = form.host();
        for (forms::Control* control : form.controls()) {
            if (!control->showing())
                continue;
            const std::string name = control->name().toStdString();
            // One the design parks wholly outside the window is never seen; one partly outside is
            // cut. A caption lies wholly inside; a picture may lose the edge of its frame or
            // shadow to the window's edge, a few pixels of it, as the designs draw them.
            const QRect place = InWindow(control->widget(), window);
            const bool picture = dynamic_cast<forms::Image*>(control) || dynamic_cast<forms::PictureBox*>(control);
            const bool caption = dynamic_cast<forms::Label*>(control) != nullptr;
            const QRect room = picture ? window->rect().adjusted(-kPictureEdge, -kPictureEdge, kPictureEdge, kPictureEdge) : window->rect();
            if ((picture || caption) && place.intersects(window->rect())) {
                EXPECT_TRUE(room.contains(place))
                    << name << " reaches past its window: " << place.x() << ", " << place.y() << ", " << place.width() << " x "
                    << place.height() << " in " << window->width() << " x " << window->height();
            }
            if (auto* label = dynamic_cast<forms::Label*>(control); label && !label->caption().trimmed().isEmpty()) {
                if (ShrinksToFit(*label)) {
                    EXPECT_TRUE(ShowsAsANameMust(*label)) << name;
                } else {
                    const QRect box(QPoint(0, 0), label->widget()->size());
                    EXPECT_TRUE(FitsItsBox(*label))
                        << name << ": \"" << label->caption().toStdString() << "\" needs " << label->shownTextRect().width() << " x "
                        << label->shownTextRect().height() << " px in a box of " << box.width() << " x " << box.height();
                }
            }
            if (auto* list = dynamic_cast<QListWidget*>(control->widget())) {
                for (int i = 0; i < list->count(); ++i) {
                    EXPECT_GE(QFontInfo(list->item(i)->font()).pixelSize(), forms::kSmallestReadablePixels)
                        << name << ": " << list->item(i)->text().toStdString();
                    if (QFontMetrics(list->item(i)->font()).horizontalAdvance(list->item(i)->text()) > list->viewport()->width()) {
                        EXPECT_EQ(list->textElideMode(), Qt::ElideRight) << name << ": " << list->item(i)->text().toStdString();
                    }
                }
            }
            if (auto* table = dynamic_cast<QTableView*>(control->widget())) {
                const QAbstractItemModel* cells = table->model();
                for (int row = 0; row < cells->rowCount(); ++row) {
                    for (int column = 0; column < cells->columnCount(); ++column) {
                        const QVariant own = cells->index(row, column).data(Qt::FontRole);
                        const QFont font = own.isValid() ? own.value<QFont>() : table->font();
                        EXPECT_GE(QFontInfo(font).pixelSize(), forms::kSmallestReadablePixels) << name << " row " << row;
                    }
                }
            }
        }
    }

    // A picture lying over a caption's words covers them; one beneath them is their backdrop.
    void expectNoPictureOverWords(forms::Form& form)
    {
        QWidget* window = form.host();
        for (forms::Control* control : form.controls()) {
            auto* label = dynamic_cast<forms::Label*>(control);
            if (!label || !label->showing() || label->shownText().trimmed().isEmpty())
                continue;
            const QPoint wordsAt = InWindow(label->widget(), window).topLeft();
            const QImage words = OwnPaint(label->widget());
            for (forms::Control* other : form.controls()) {
                const bool picture = dynamic_cast<forms::Image*>(other) || dynamic_cast<forms::PictureBox*>(other);
                if (!picture || !other->showing() || OverlaidPanel(*other))
                    continue;
                const QRect place = InWindow(other->widget(), window);
                if (!place.intersects(QRect(wordsAt, words.size())) || !DrawnOver(other->widget(), label->widget()))
                    continue;
                EXPECT_FALSE(Overlap(OwnPaint(other->widget()), place.topLeft(), words, wordsAt))
                    << other->name().toStdString() << " lies over the words of " << label->name().toStdString() << " (\""
                    << label->shownText().toStdString() << "\")";
            }
        }
    }
};

TEST_P(Layout, ShowsWholeOnTheScreenInReadableUncoveredWords)
{
    forms::Form& form = Visit(*GetParam().stop);
    settle();
    ASSERT_TRUE(form.visible());
    const bool dock = &form == forms::find<DockBar>();
    const QRect area = dock ? QRect(QPoint(0, 0), forms::ScreenSizePixels()) : forms::AvailableAreaPixels();
    // Its frame as the window system draws it.
    const QRect place = form.widget()->frameGeometry();
    EXPECT_TRUE(area.contains(place)) << "the window stands at " << place.x() << ", " << place.y() << ", " << place.width()
                                      << " x " << place.height() << " on an area of " << area.width() << " x " << area.height();
    expectCaptionsShowRightly(form);
    expectNoPictureOverWords(form);
    for (const ReportedFailure& failure : failures)
        ADD_FAILURE() << failure.message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tour, Layout, testing::ValuesIn(TourOnThreeScreens()), NameFrom(&StopOnScreen::name));

} // namespace
} // namespace quillon::test
