#pragma once
// The data files: plain text, one value per line, CR LF, Windows-1252, always written whole.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace quillon {

// The items of a list file, one per line: blanks before an item are skipped, blanks after it
// dropped, and a line that starts with a double quote gives the text up to the next quote.
// Commas stay inside the item. Throws Failure when the file is missing or unreadable.
QStringList LoadListFile(const QString& relative);

// Replaces the file with the values, each followed by CR LF; line breaks inside a value are
// written as blanks. Atomic: a failed write throws Failure and leaves the old file whole.
void SaveListFile(const QString& relative, const QStringList& values);

// Files that belong together: each is written to its temporary first, and the files are
// replaced only once every one of them was written whole. A failure before that throws and
// leaves every old file as it was.
struct ListFileWrite {
    QString relative;
    QStringList values;
};
void SaveListFiles(const QList<ListFileWrite>& files);

// The whole file as one text, line breaks kept.
QString LoadWholeTextFile(const QString& relative);

// Every line unchanged, commas and blanks kept.
QStringList LoadWholeLines(const QString& relative);

// One item of a line, by the reading rule above.
QString ListItemOfLine(const QString& line);

namespace detail {
template <class Target>
void assignText(Target& target, const QString& text)
{
    if constexpr (requires { target.setText(text); })
        target.setText(text);
    else
        target.setCaption(text);
}
} // namespace detail

// Single-value form: the target takes each item in turn and ends with the last; a file with
// no items leaves it as it was. Each assignment is an ordinary change of the target.
template <class Target>
void LoadListValue(const QString& relative, Target& target)
{
    for (const QString& item : LoadListFile(relative))
        detail::assignText(target, item);
}

// Slot form: item k goes into slot k-1; slots past the last item keep their values and items
// past the last slot are ignored.
template <class Slots>
void LoadListSlots(const QString& relative, Slots& targets)
{
    const QStringList items = LoadListFile(relative);
    const std::size_t count = std::min<std::size_t>(items.size(), std::size(targets));
    auto slot = std::begin(targets);
    for (std::size_t i = 0; i < count; ++i, ++slot)
        detail::assignText(*slot, items[static_cast<qsizetype>(i)]);
}

} // namespace quillon
