/*
 * Fills the first empty line of the panel; once the panel is full, the lines shift up and the
 * oldest falls out.
 */
#include "view/memolines.h"

QColor MemoLines::senderColour(int sender)
{
    switch (sender) {
    case 1:
        return QColor(128, 0, 0);
    case 2:
        return QColor(0, 0, 128);
    case 3:
        return QColor(0, 128, 0);
    case 4:
        return QColor(128, 128, 0);
    default:
        return {};
    }
}

void MemoLines::add(int sender, const QString& message, int maxWidth,
                    const std::function<int(const QString&)>& width)
{
    QString text = message.mid(1);

    int slot = 0;
    while (slot < Count && !m_lines[slot].text.isEmpty())
        ++slot;
    if (slot == Count) {
        for (int i = 0; i + 1 < Count; ++i)
            m_lines[i] = m_lines[i + 1];
        // The last line still holds its old colour here, which stays when the sender code is
        // unknown.
        slot = Count - 1;
    }
    // Another sender code keeps the colour the line had.
    if (const QColor colour = senderColour(sender); colour.isValid()) m_lines[slot].colour = colour;

    // A 40-character text keeps at least 28 characters before the dots. An empty text leaves its
    // line free for the next message.
    int dropped = 0;
    while (dropped < 12 && !text.isEmpty() && width(text) > maxWidth) {
        text.chop(1);
        ++dropped;
    }
    if (dropped > 0) text += QStringLiteral("...");
    m_lines[slot].text = text;
}

QString TrimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}
