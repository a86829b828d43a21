#pragma once
// Card codes: two code page 1251 bytes, rank then suit ("Тп" the ace of spades, "1к" the ten of
// clubs), the form of every card on disk, on the wire and in the picture caches. The engine's
// compact card type converts to and from the same two bytes.
#include <array>

#include <QByteArray>
#include <QString>

class TStr2
{
  public:
    constexpr TStr2() = default;
    // The first two bytes of a code page 1251 text; a longer text is cut.
    static TStr2 fromBytes(QByteArrayView bytes);
    // The first two characters of a text, in code page 1251.
    static TStr2 fromText(QStringView text);
    // The engine's two bytes (std::array<char, 2>).
    constexpr TStr2(const std::array<char, 2>& bytes) : m_bytes(bytes), m_size(2) {}

    QByteArray bytes() const { return QByteArray(m_bytes.data(), m_size); }
    QString text() const;
    int size() const { return m_size; }

    friend bool operator==(const TStr2&, const TStr2&) = default;

  private:
    std::array<char, 2> m_bytes{};
    int m_size = 0;
};

// Suits 1 hearts "ч", 2 diamonds "б", 3 clubs "к", 4 spades "п"; ranks (RankValue) 1 two .. 13 ace.
inline constexpr int SuitCount = 4, RankCount = 13, CardCount = 52;

// 1..13 for a card code, 0 for anything else.
int RankValue(const TStr2& code);
// 1..4 for a card code, 0 for anything else.
int SuitNumber(const TStr2& code);
bool IsCardCode(const TStr2& code);
// The code of a card; suit 1..4, rank 1..13.
TStr2 CardCodeOf(int suit, int rank);
// 0..51 in the order two of hearts, diamonds, clubs, spades, then the threes, ...; -1 for no card.
int CardIndex(const TStr2& code);
// Suit stem letters and rank part: "1к" is "Kr10", "Вч" is "Ch2J"; empty for no card.
QString PictureStem(const TStr2& code);

// "##" a face-down card or an empty slot; "No" an empty card place drawn as an outline; "--" and
// the empty code a place with nothing in it.
TStr2 FaceDownCode();
TStr2 EmptyPlaceCode();
TStr2 NothingCode();
