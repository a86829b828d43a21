#pragma once
// The four lines of the table's message panel, oldest first, each in its sender's seat colour.
#include <QColor>
#include <QString>
#include <array>
#include <functional>

class MemoLines
{
  public:
    static constexpr int Count = 4;
    struct Line
    {
        QString text;
        QColor colour;
    };

    // Adds a message; its first character is the network message kind and is dropped. The text
    // is cut, at most 12 characters and then "...", while wider than maxWidth by the measure.
    void add(int sender, const QString& message, int maxWidth,
             const std::function<int(const QString&)>& width);
    const std::array<Line, Count>& lines() const { return m_lines; }
    // Empties the four lines and their colours.
    void clear() { m_lines = {}; }

    // The colour of a sender code 1..4; another code gives an invalid colour.
    static QColor senderColour(int sender);

  private:
    std::array<Line, Count> m_lines;
};

// The text without its trailing blanks.
QString TrimRight(const QString& text);
