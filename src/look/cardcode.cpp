/*
 * Converts between the two-byte card codes and suit, rank and index numbers. The two byte tables
 * define both directions: their positions plus one are the rank and suit numbers. RankValue is the
 * full test of a code, and IsCardCode, CardIndex and PictureStem rely on it.
 */
#include "look/cardcode.h"

#include "look/cardnames.h"
#include "platform/cp1251.h"

namespace {

// The order is the rank number, so moving an entry would change the meaning of codes and of cache
// positions alike.
constexpr std::array<unsigned char, RankCount> RankBytes{'2', '3', '4',  '5',  '6',  '7', '8',
                                                         '9', '1', 0xC2, 0xC4, 0xCA, 0xD2};
constexpr std::array<unsigned char, SuitCount> SuitBytes{0xF7, 0xE1, 0xEA, 0xEF};

unsigned char byteAt(const TStr2& code, int i)
{
    // The cast matters where char is signed: the table bytes above 0x7F would otherwise never
    // compare equal.
    return code.size() > i ? static_cast<unsigned char>(code.bytes()[i]) : 0;
}

} // namespace

TStr2 TStr2::fromBytes(QByteArrayView bytes)
{
    TStr2 code;
    code.m_size = int(std::min<qsizetype>(bytes.size(), 2));
    for (int i = 0; i < code.m_size; ++i)
        code.m_bytes[std::size_t(i)] = bytes[i];
    return code;
}

TStr2 TStr2::fromText(QStringView text)
{
    return fromBytes(platform::toCp1251(text.left(2)));
}

QString TStr2::text() const
{
    return platform::fromCp1251(bytes());
}

int RankValue(const TStr2& code)
{
    // Checking the suit as well makes a nonzero rank mean that both bytes are valid.
    if (code.size() != 2 || SuitNumber(code) == 0) return 0;
    const unsigned char r = byteAt(code, 0);
    for (int i = 0; i < RankCount; ++i)
        if (RankBytes[std::size_t(i)] == r) return i + 1;
    return 0;
}

int SuitNumber(const TStr2& code)
{
    if (code.size() != 2) return 0;
    const unsigned char s = byteAt(code, 1);
    for (int i = 0; i < SuitCount; ++i)
        if (SuitBytes[std::size_t(i)] == s) return i + 1;
    return 0;
}

bool IsCardCode(const TStr2& code)
{
    return RankValue(code) != 0;
}

TStr2 CardCodeOf(int suit, int rank)
{
    // Out of range numbers give the empty code, which is no card.
    if (suit < 1 || suit > SuitCount || rank < 1 || rank > RankCount) return {};
    return TStr2({static_cast<char>(RankBytes[std::size_t(rank - 1)]),
                  static_cast<char>(SuitBytes[std::size_t(suit - 1)])});
}

int CardIndex(const TStr2& code)
{
    const int rank = RankValue(code);
    // The ten of clubs has rank 9 and suit 3, so its index is 8 * 4 + 3 - 1 = 34.
    return rank == 0 ? -1 : (rank - 1) * SuitCount + SuitNumber(code) - 1;
}

QString PictureStem(const TStr2& code)
{
    return IsCardCode(code) ? cards::pictureStem(SuitNumber(code), RankValue(code)) : QString();
}

TStr2 FaceDownCode()
{
    return TStr2::fromBytes("##");
}
TStr2 EmptyPlaceCode()
{
    return TStr2::fromBytes("No");
}
TStr2 NothingCode()
{
    return TStr2::fromBytes("--");
}
