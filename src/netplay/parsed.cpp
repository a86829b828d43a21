/*
 * Maps each refusal to a fixed string, which the caller must not free.
 */
#include "netplay/parsed.h"

namespace netplay {

const char* refusalText(Refusal r)
{
    // Without a default case, compilers that check enum switches can point out a newly added
    // refusal that has no text.
    switch (r) {
    case Refusal::Empty:
        return "empty";
    case Refusal::UnknownKind:
        return "unknown kind";
    case Refusal::WrongLength:
        return "wrong length";
    case Refusal::BadSignature:
        return "bad signature";
    case Refusal::BadDigits:
        return "bad digits";
    case Refusal::OutOfRange:
        return "out of range";
    case Refusal::BadCard:
        return "bad card";
    case Refusal::DuplicateCard:
        return "duplicate card";
    case Refusal::RankMismatch:
        return "rank mismatch";
    case Refusal::BadFill:
        return "bad fill";
    case Refusal::ControlText:
        return "control character in text";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

} // namespace netplay
