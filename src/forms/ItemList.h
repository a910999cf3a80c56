#pragma once
// The lines of a list box, one of them chosen at a time. Drawn as the toolkit's own list view
// draws its rows (the same frame, type, highlight and focus frame, and scroll bars that scroll a
// line at a time), without its item model: a list of a class's names costs a text layout a line,
// where the list view built a model and a selection model and laid each line out three times.
// Lines laid out lately are kept for the next list that shows them (a class's names at each
// opening of a window).
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStyleOptionViewItem;

namespace forms {

class ItemList : public QAbstractScrollArea {
public:
    ItemList();
    ~ItemList() override;

    int count() const { return int(rows_.size()); }
    QString text(int row) const;
    // Puts a line at `row` (count() puts it last), in `font` where given, else the list's own.
    void insert(int row, const QString& text, const std::optional<QFont>& font = std::nullopt);
    void setText(int row, const QString& text);
    void drop(int row);
    void clear();
    QFont rowFont(int row) const;
    void setRowFont(int row, const QFont& font);
    // The width a line's text has before it reaches the list's edge.
    int textRoom() const;

    // The chosen line, -1 for none.
    int chosen() const { return chosen_; }
    // Chooses a line (-1, or any row not in the list, for none) and brings it into view.
    void choose(int row);
    // The line at a point of the view, -1 for none.
    int rowAt(QPoint at);

    // A line was chosen, by hand or by choose(), or the chosen line clicked again.
    std::function<void()> onChoose;
    std::function<void()> onDoubleClick;
    // The width the lines have changed: the list was resized, or a scroll bar came or went.
    std::function<void()> onRoomChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Row {
        QString text;
        std::optional<QFont> font;
        // Laid out when first measured or drawn, again after a change of text or type; a line
        // laid out alike lately, in this list or another, is shared.
        std::shared_ptr<const QTextLayout> layout;
        int height = 0;
        int width = 0;
    };

    // The line's layout, made if it has none.
    Row& laidOut(int row);
    void forget(Row& row);
    // The rows' places and the scroll bars, after a change; while the list is hidden, when it is
    // next shown.
    void changed();
    void placeRows();
    int rowTop(int row);
    // The rows that fit in the view with `last` at its foot.
    int rowsEndingAt(int last);
    void bringIntoView(int row);
    void drawRow(QPainter& painter, QStyleOptionViewItem& option, int row, const QRect& rect);
    // Chooses the first line after the chosen one that starts with what was typed.
    void search(const QString& typed);

    std::vector<Row> rows_;
    int chosen_ = -1;
    int pressedRow_ = -1;
    // A press on the chosen line clicks it again on its release, unless the pointer moved off.
    bool clickOnRelease_ = false;
    bool placed_ = false;
    int widest_ = 0;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

} // namespace forms
