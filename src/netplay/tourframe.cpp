/*
 * Translates tournament messages to bytes and back. buildTourFrame gets the text from TextBuilder,
 * then adds the fill and the seat digit. parseTourFrame works from the outside in: size, seat
 * digit and fill are checked before parseText looks at the words. The deal takes its own path in
 * both directions, with neither fill nor seat.
 */
#include "netplay/tourframe.h"

#include <cassert>

#include "netplay/wirefields.h"
#include "platform/cp1251.h"

namespace netplay {
namespace {

constexpr int ResultWidth = 7;
constexpr int MaxSeat = 4;
constexpr QByteArrayView ConnectWord = "connect";
constexpr QByteArrayView NextDealWord = "bnext";
constexpr QByteArrayView TimeUpWord = "TOut";
constexpr QByteArrayView LeaveSeatWord = "disA";
constexpr QByteArrayView MatchOverWord = "e";
constexpr QByteArrayView PlayerLeftWord = "abort";

Refusal refusalOf(wire::FieldError e)
{
    return e == wire::FieldError::BadDigits ? Refusal::BadDigits : Refusal::OutOfRange;
}

// The chat line's bytes end at the first fill byte, and the seat digit may not be reached.
QByteArray chatBytes(const QString& text)
{
    // Encoding comes first because the limit counts bytes on the wire, not characters of the
    // QString.
    QByteArray bytes = platform::toCp1251(text);
    const qsizetype fill = bytes.indexOf(TourFill);
    if (fill >= 0) bytes.truncate(fill);
    // One byte of the capacity belongs to the leading "s", which leaves 48 for the line.
    return bytes.left(TourTextCapacity - 1);
}

// std::visit needs an overload for every alternative of TourMessage, so a new message type does
// not compile until it has one here.
struct TextBuilder
{
    QByteArray operator()(const TourConnect& m) const
    {
        return ConnectWord.toByteArray() + wire::digitChar(m.seat);
    }
    QByteArray operator()(const Move& m) const { return buildMove(m); }
    QByteArray operator()(const TourNextDeal&) const { return NextDealWord.toByteArray(); }
    QByteArray operator()(const TourChat& m) const { return 's' + chatBytes(m.text); }
    QByteArray operator()(const TourResults& m) const
    {
        QByteArray text("o");
        for (int r : m.results) {
            const QByteArray field = QByteArray::number(r);
            // rightJustified pads but does not cut by default, so a wider number would shift the
            // fields after it. A result of -120 becomes three blanks and "-120".
            assert(field.size() <= ResultWidth);
            text += field.rightJustified(ResultWidth, ' ');
        }
        return text;
    }
    QByteArray operator()(const TourTimeUp&) const { return TimeUpWord.toByteArray(); }
    QByteArray operator()(const TourLeaveSeat&) const { return LeaveSeatWord.toByteArray(); }
    QByteArray operator()(const TourMatchOver&) const { return MatchOverWord.toByteArray(); }
    QByteArray operator()(const TourPlayerLeft& m) const
    {
        return PlayerLeftWord.toByteArray() + wire::digitChar(m.seat);
    }
    QByteArray operator()(const Deal& m) const { return buildDeal(m); }
};

// A right-aligned number as QByteArray::number writes it: blanks, an optional minus, digits
// without a leading zero.
std::optional<int> readResult(QByteArrayView field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    const bool negative = i < field.size() && field[i] == '-';
    const QByteArrayView digits = field.sliced(i + (negative ? 1 : 0));
    // Refuses "007" and "-0" but accepts a plain "0", so each number has just one accepted
    // spelling.
    if (digits.startsWith('0') && (digits.size() > 1 || negative)) return std::nullopt;
    const std::optional<int> value = wire::readDigits(digits);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

Parsed<TourMessage> parseResults(QByteArrayView text)
{
    // The size is "o" plus four fields of seven bytes, 29 in all; the fields start at offsets 1,
    // 8, 15 and 22.
    if (text.size() != 1 + 4 * ResultWidth) return Refusal::WrongLength;
    TourResults results;
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> r = readResult(text.sliced(1 + i * ResultWidth, ResultWidth));
        if (!r) return Refusal::BadDigits;
        results.results[static_cast<std::size_t>(i)] = *r;
    }
    return TourMessage{results};
}

// A word followed by one seat digit.
Parsed<TourMessage> parseSeatWord(QByteArrayView text, QByteArrayView word, auto make)
{
    // Exactly one byte must follow the word, so the slice below holds the seat digit and nothing
    // else.
    if (text.size() != word.size() + 1) return Refusal::WrongLength;
    const wire::NumberField seat = wire::readNumber(text.sliced(word.size()), 1, MaxSeat);
    if (seat.error != wire::FieldError::None) return refusalOf(seat.error);
    return TourMessage{make(seat.value)};
}

// The text of a frame, the fill and the seat digit already taken off.
Parsed<TourMessage> parseText(QByteArrayView text)
{
    // A frame whose first byte is already fill ends up here with no text.
    if (text.isEmpty()) return Refusal::UnknownKind;
    if (text.front() == 'h') {
        const Parsed<Move> move = parseMove(text);
        if (!move) return move.refusal();
        return TourMessage{*move};
    }
    // Anything after "s" is taken as chat, even nothing at all, so a bare "s" is an empty line.
    if (text.front() == 's') return TourMessage{TourChat{wire::textOf(text.sliced(1))}};
    if (text.front() == 'o') return parseResults(text);
    if (text.startsWith(ConnectWord))
        return parseSeatWord(text, ConnectWord, [](int seat) { return TourConnect{seat}; });
    if (text.startsWith(PlayerLeftWord))
        return parseSeatWord(text, PlayerLeftWord, [](int seat) { return TourPlayerLeft{seat}; });
    // The words from here on must match in full, with no bytes left over.
    if (text == NextDealWord) return TourMessage{TourNextDeal{}};
    if (text == TimeUpWord) return TourMessage{TourTimeUp{}};
    if (text == LeaveSeatWord) return TourMessage{TourLeaveSeat{}};
    if (text == MatchOverWord) return TourMessage{TourMatchOver{}};
    return Refusal::UnknownKind;
}

} // namespace

QByteArray buildTourFrame(const TourFrame& frame)
{
    const QByteArray text = std::visit(TextBuilder{}, frame.message);
    // The deal leaves before the fill and the asserts, since its length and seat do not follow the
    // frame's rules.
    if (std::holds_alternative<Deal>(frame.message)) return text;
    // leftJustified does not shorten by default, so longer text would push the seat digit beyond
    // its place.
    assert(text.size() <= TourTextCapacity);
    assert(frame.seat >= 1 && frame.seat <= MaxSeat);
    return text.leftJustified(TourTextCapacity, TourFill) + wire::digitChar(frame.seat);
}

Parsed<TourFrame> parseTourFrame(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return Refusal::Empty;
    // "bn" is treated as an ordinary frame and any other "b" as a deal, the same choice tourLength
    // makes when cutting the stream.
    if (bytes.front() == 'b' && !bytes.startsWith(NextDealWord.first(2))) {
        const Parsed<Deal> deal = parseDeal(bytes);
        if (!deal) return deal.refusal();
        return TourFrame{*deal, 0};
    }
    // This must come before the seat is read at offset 49.
    if (bytes.size() != TourFrameLength) return Refusal::WrongLength;

    const wire::NumberField seat = wire::readNumber(bytes.sliced(TourTextCapacity, 1), 1, MaxSeat);
    if (seat.error != wire::FieldError::None) return refusalOf(seat.error);

    const QByteArrayView body = bytes.first(TourTextCapacity);
    qsizetype textLength = body.indexOf(TourFill);
    // A chat line of 48 bytes plus its "s" fills all 49 places and leaves no fill to find.
    if (textLength < 0) textLength = body.size();
    // For "TOut" the text length is 4 and the other 45 bytes must all be fill; a letter after the
    // first "#" refuses the frame.
    for (char c : body.sliced(textLength))
        if (c != TourFill) return Refusal::BadFill;

    const Parsed<TourMessage> message = parseText(body.first(textLength));
    if (!message) return message.refusal();
    return TourFrame{*message, seat.value};
}

} // namespace netplay
