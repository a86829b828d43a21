/*
 * Translates between LanMessage values and the bytes of the local-network game. buildLan picks a
 * Builder overload by the message's type; parseLan picks a parser by the leading bytes, and deals
 * and moves go to their own units. The parsers here check the length before slicing and return a
 * Refusal at the first field that fails. Control characters are removed when building but refused
 * when parsing.
 */
#include "netplay/lanmessage.h"

#include <cassert>

#include "netplay/wirefields.h"

namespace netplay {
namespace {

constexpr int GameIdMax = 99;
constexpr QByteArrayView HelloHead = "qor";
constexpr QByteArrayView HelloVersion = "25";
constexpr QByteArrayView HelloWord = "connect1";
constexpr QByteArrayView ConnectWord = "connect";
constexpr QByteArrayView AbortWord = "abort";

// Each name takes exactly LanNameLength bytes, which lets namesAt find it by position alone.
QByteArray namesField(const LanNames& names)
{
    QByteArray field;
    for (const QString& name : names)
        field += wire::fixedText(withoutControls(name), LanNameLength);
    return field;
}

// The caller must have checked that four whole names follow from; the third starts at from + 2 *
// LanNameLength.
LanNames namesAt(QByteArrayView bytes, qsizetype from)
{
    LanNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] =
            wire::textOf(bytes.sliced(from + static_cast<qsizetype>(i) * LanNameLength, LanNameLength));
    return names;
}

// Our builders never send a control character in a name or a chat line.
bool plainText(QByteArrayView field)
{
    const QString text = wire::textOf(field);
    return withoutControls(text) == text;
}

// Call it only for a real error: None would also come out as OutOfRange.
Refusal refusalOf(wire::FieldError e)
{
    return e == wire::FieldError::BadDigits ? Refusal::BadDigits : Refusal::OutOfRange;
}

// std::visit needs an overload for each alternative of LanMessage, so a new message type needs one
// here.
struct Builder
{
    QByteArray operator()(const LanHello& m) const
    {
        // Game 7 gives "qor", "07", "25", "connect1", then the name from byte 15.
        return HelloHead.toByteArray() + wire::twoDigits(m.gameId) + HelloVersion.toByteArray() +
               HelloWord.toByteArray() + wire::fixedText(withoutControls(m.name), LanNameLength);
    }
    QByteArray operator()(const LanWelcome& m) const
    {
        // Player 1 is the host and is never welcomed. The assert vanishes in builds with NDEBUG,
        // so callers must keep the range.
        assert(m.playerNumber >= 2 && m.playerNumber <= 4);
        // Player 3 gets "connect2+3", with the names from byte 10.
        return ConnectWord.toByteArray() + "2+" + wire::digitChar(m.playerNumber) + namesField(m.names);
    }
    QByteArray operator()(const LanRoster& m) const
    {
        assert(m.playerCount == 3 || m.playerCount == 4);
        return ConnectWord.toByteArray() + wire::digitChar(m.playerCount) + '+' + namesField(m.names);
    }
    QByteArray operator()(const Deal& m) const { return buildDeal(m); }
    QByteArray operator()(const LanChat& m) const
    {
        assert(m.sender >= 1 && m.sender <= 4);
        // Controls go before the cut, so they use up none of the allowed length.
        return QByteArray("s") + wire::digitChar(m.sender) +
               wire::cutText(withoutControls(m.text), LanChatMaxLength);
    }
    QByteArray operator()(const Move& m) const { return buildMove(m); }
    QByteArray operator()(const LanAbort&) const { return AbortWord.toByteArray(); }
};

Parsed<LanMessage> parseHello(QByteArrayView bytes)
{
    if (bytes.size() != LanHelloLength) return Refusal::WrongLength;
    if (bytes.sliced(5, 2) != HelloVersion || bytes.sliced(7, 8) != HelloWord) return Refusal::BadSignature;
    const wire::NumberField gameId = wire::readNumber(bytes.sliced(3, 2), 0, GameIdMax);
    if (gameId.error != wire::FieldError::None) return refusalOf(gameId.error);
    if (!plainText(bytes.sliced(15))) return Refusal::ControlText;
    return LanMessage{LanHello{gameId.value, wire::textOf(bytes.sliced(15, LanNameLength))}};
}

// "connect2+" welcome, "connect3+" and "connect4+" roster.
Parsed<LanMessage> parseConnect(QByteArrayView bytes)
{
    // A bare "connect" has no byte here; the zero stands in for it and is refused as an unknown
    // kind.
    const char which = bytes.size() > ConnectWord.size() ? bytes[ConnectWord.size()] : '\0';
    const bool welcome = which == '2';
    if (!welcome && which != '3' && which != '4') return Refusal::UnknownKind;
    if (bytes.size() != (welcome ? LanWelcomeLength : LanRosterLength)) return Refusal::WrongLength;
    if (bytes[8] != '+') return Refusal::BadSignature;
    // The names close both forms, so counting from the end works although a welcome has one more
    // byte before them.
    if (!plainText(bytes.last(4 * LanNameLength))) return Refusal::ControlText;
    if (!welcome) return LanMessage{LanRoster{which - '0', namesAt(bytes, 9)}};

    const wire::NumberField number = wire::readNumber(bytes.sliced(9, 1), 2, 4);
    if (number.error != wire::FieldError::None) return refusalOf(number.error);
    return LanMessage{LanWelcome{number.value, namesAt(bytes, 10)}};
}

Parsed<LanMessage> parseChat(QByteArrayView bytes)
{
    // The shortest chat is "s" and the sender's digit, so an empty line is accepted.
    if (bytes.size() < 2 || bytes.size() > 2 + LanChatMaxLength) return Refusal::WrongLength;
    const wire::NumberField sender = wire::readNumber(bytes.sliced(1, 1), 1, 4);
    if (sender.error != wire::FieldError::None) return refusalOf(sender.error);
    if (!plainText(bytes.sliced(2))) return Refusal::ControlText;
    return LanMessage{LanChat{sender.value, wire::textOf(bytes.sliced(2))}};
}

} // namespace

QString withoutControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Drops line feeds, which would end the message early on the wire, and invisible format
    // characters such as direction marks: "ab", a line feed, "cd" becomes "abcd".
    for (QChar c : text)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) out += c;
    return out;
}

QByteArray buildLan(const LanMessage& message)
{
    return std::visit(Builder{}, message);
}

Parsed<LanMessage> parseLan(QByteArrayView bytes)
{
    // front() below needs at least one byte.
    if (bytes.isEmpty()) return Refusal::Empty;
    if (bytes.startsWith(HelloHead)) return parseHello(bytes);
    if (bytes.startsWith(ConnectWord)) return parseConnect(bytes);
    switch (bytes.front()) {
    case 'b': {
        // A refusal passes through unchanged; a good deal is wrapped again as a LanMessage.
        const Parsed<Deal> deal = parseDeal(bytes);
        if (!deal) return deal.refusal();
        return LanMessage{*deal};
    }
    case 's':
        return parseChat(bytes);
    case 'h': {
        const Parsed<Move> move = parseMove(bytes);
        if (!move) return move.refusal();
        return LanMessage{*move};
    }
    case 'a':
        // "abc" is an unknown kind, while "abort" with more bytes after it has the wrong length.
        if (!bytes.startsWith(AbortWord)) return Refusal::UnknownKind;
        if (bytes.size() != LanAbortLength) return Refusal::WrongLength;
        return LanMessage{LanAbort{}};
    default:
        return Refusal::UnknownKind;
    }
}

} // namespace netplay
