/*
 * Writes and reads the fixed-width move records. buildMove picks a builder by move type, and
 * parseMove checks the size, then the sender digit, then the word. The asserts hold outgoing moves
 * to the same ranges that parseMove demands of incoming bytes.
 */
#include "netplay/moverecord.h"

#include <cassert>

#include "netplay/wirefields.h"

namespace netplay {
namespace {

constexpr int MaxCallCode = engine::toInt(engine::CallCode::Pass);

QByteArray record(const char* word, int sender)
{
    assert(sender >= 0 && sender <= MaxSender);
    return word + QByteArray(1, wire::digitChar(sender));
}

// Call 7 from sender 2 gives "htg", "07" and "2", so "htg072". The joined temporary lives until
// the inner record call returns, which keeps the constData pointer valid.
QByteArray record(const char* word, int number, int sender)
{
    return record((word + wire::twoDigits(number)).constData(), sender);
}

// Callers rule out None first, because any error other than BadDigits becomes OutOfRange here.
Refusal refusalOf(wire::FieldError e)
{
    return e == wire::FieldError::BadDigits ? Refusal::BadDigits : Refusal::OutOfRange;
}

} // namespace

int moveSender(const Move& move)
{
    return std::visit([](const auto& m) { return m.sender; }, move);
}

QByteArray buildMove(const Move& move)
{
    struct Builder
    {
        QByteArray operator()(const OpenAuction& m) const { return record("hshow", m.sender); }
        QByteArray operator()(const CallMove& m) const
        {
            assert(engine::toInt(m.call) >= 1 && engine::toInt(m.call) <= MaxCallCode);
            return record("htg", engine::toInt(m.call), m.sender);
        }
        QByteArray operator()(const CloseAuction& m) const { return record("hclos", m.sender); }
        QByteArray operator()(const CardMove& m) const
        {
            assert(m.slot >= 1 && m.slot <= engine::HandSize);
            return record("hhd", m.slot, m.sender);
        }
        QByteArray operator()(const GatherTrick& m) const { return record("hslit", m.sender); }
    };
    return std::visit(Builder{}, move);
}

Parsed<Move> parseMove(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return Refusal::Empty;
    if (bytes.front() != 'h') return Refusal::UnknownKind;
    // The fixed slices below rely on this size check.
    if (bytes.size() != MoveRecordLength) return Refusal::WrongLength;

    // The sender is read before the word, so a record wrong in both is refused for its sender.
    const wire::NumberField sender = wire::readNumber(bytes.sliced(5, 1), 0, MaxSender);
    if (sender.error != wire::FieldError::None) return refusalOf(sender.error);
    const int p = sender.value;

    const QByteArrayView word = bytes.sliced(1, 4);
    if (word == "show") return Move{OpenAuction{p}};
    if (word == "clos") return Move{CloseAuction{p}};
    if (word == "slit") return Move{GatherTrick{p}};

    // In "hhd133" the kind is "hd", the number "13" and the sender "3".
    const QByteArrayView kind = bytes.sliced(1, 2);
    const QByteArrayView number = bytes.sliced(3, 2);
    if (kind == "tg") {
        const wire::NumberField call = wire::readNumber(number, 1, MaxCallCode);
        if (call.error != wire::FieldError::None) return refusalOf(call.error);
        // The cast relies on the range check just made, from 1 to MaxCallCode.
        return Move{CallMove{static_cast<engine::CallCode>(call.value), p}};
    }
    if (kind == "hd") {
        const wire::NumberField slot = wire::readNumber(number, 1, engine::HandSize);
        if (slot.error != wire::FieldError::None) return refusalOf(slot.error);
        return Move{CardMove{slot.value, p}};
    }
    return Refusal::UnknownKind;
}

} // namespace netplay
