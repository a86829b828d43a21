#pragma once
// The answer of every wire parser: the message as a value, or why the bytes were refused. A
// parser never throws and never trusts a length, a digit or a range it has not checked.
#include <cassert>
#include <cstdint>
#include <variant>

namespace netplay {

enum class Refusal : std::uint8_t {
    Empty,         // no bytes at all
    UnknownKind,   // the leading letters name no message
    WrongLength,   // shorter or longer than the message's fixed length
    BadSignature,  // a fixed word of the message is misspelt
    BadDigits,     // a number field holds something other than decimal digits
    OutOfRange,    // a seat, player number, call code, slot or count outside its range
    BadCard,       // a card code that is no card of the pack
    DuplicateCard, // a deck that holds a card twice
    RankMismatch,  // a deck's rank value disagrees with its card
    BadFill,       // a frame's fill before the seat digit is not all "#"
    ControlText,   // a name or chat line holds a control character
};

// A short English word for logs.
const char* refusalText(Refusal r);

template <class T> class Parsed
{
  public:
    Parsed(T value) : m_result(std::move(value)) {}
    Parsed(Refusal refusal) : m_result(refusal) {}

    bool ok() const { return std::holds_alternative<T>(m_result); }
    explicit operator bool() const { return ok(); }
    const T& value() const
    {
        assert(ok());
        return std::get<T>(m_result);
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    // Only meaningful when !ok().
    Refusal refusal() const
    {
        assert(!ok());
        return std::get<Refusal>(m_result);
    }

  private:
    std::variant<T, Refusal> m_result;
};

} // namespace netplay
