#pragma once
// The data files: plain text, one value per line, CR LF, always written whole. The program
// writes Windows-1252 and reads what other editors save too (TextCodec.h): a byte-order mark,
// UTF-8, UTF-16 behind its mark, and lines ended by LF or by a CR alone.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

namespace quillon {

// The items of a list file, one per line: blanks before an item are skipped, blanks after it
// dropped, and a line that starts and ends with a double quote gives the text between them;
// any other line is taken whole ("Bud" Jones reads as typed). Commas stay inside the item.
// Throws Failure when the file is missing or unreadable, or holds no text (DecodeDataFile).
QStringList LoadListFile(const QString& relative);

// The items of a list file, or nothing when it is missing (or its path is refused, as with
// FindPath). Throws Failure when it is there but unreadable, holds no text, or lies outside the
// program folder.
std::optional<QStringList> LoadListFileIfPresent(const QString& relative);

// Replaces the file with the values, each followed by CR LF; line breaks inside a value, and a
// NUL, are written as blanks, and a value that starts and ends with a quote is written between
// quotes of its own, so every value reads back as it was given, blanks around it aside. Written by the
// one writer (FileWriter.h): a failed write throws Failure and leaves the old file whole. Files
// that belong together are saved with SaveBatch (SaveBatch.h).
void SaveListFile(const QString& relative, const QStringList& values);

// The whole file as one text, line breaks kept; a CR alone (an old Mac file's) is CR LF.
QString LoadWholeTextFile(const QString& relative);

// Every line unchanged, commas and blanks kept.
QStringList LoadWholeLines(const QString& relative);

// The value as one line, each line break (CR LF, CR or LF) a blank: typed text that is kept
// in a window before it reaches a file.
QString LineBreaksAsBlanks(QString value);

// One item of a line, by the reading rule above.
QString ListItemOfLine(const QString& line);
// The line a value is stored as, by the writing rule above (without its CR LF).
QString ListLineOfValue(QString value);
// A whole list file's bytes: each value's line followed by CR LF, in Windows-1252 or, when a
// value needs it, in UTF-8 (EncodeDataFile).
QByteArray ListFileBytes(const QStringList& values);

namespace detail {
template <class Target>
void assignText(Target& target, const QString& text)
{
    if constexpr (requires { target.setText(text); })
        target.setText(text);
    else if constexpr (requires { target.setCaption(text); })
        target.setCaption(text);
    else
        target = text;
}

template <class Target>
QString textOf(const Target& target)
{
    if constexpr (requires { target.text(); })
        return target.text();
    else
        return target.caption();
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

// The texts of every slot, in slot order: one line per slot, as the slot form is stored.
template <class Slots>
QStringList SlotTexts(const Slots& targets)
{
    QStringList texts;
    for (const auto& target : targets)
        texts.append(detail::textOf(target));
    return texts;
}

// Slot form, written: slot k is line k, every slot written, so LoadListSlots reads back the same.
template <class Slots>
void SaveListSlots(const QString& relative, const Slots& targets)
{
    SaveListFile(relative, SlotTexts(targets));
}

} // namespace quillon
