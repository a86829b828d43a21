// Code page 1251 text and the scrambler of stored addresses. Every byte string decodes to text
// that fits the code page and encodes back to the same bytes; every byte string scrambles and
// unscrambles to itself under any key (the first two bytes); any text unscrambles without harm.
#include "platform/cp1251.h"
#include "platform/scrambler.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const auto key = static_cast<quint16>(data[0] | data[1] << 8);
    const QByteArray bytes = fuzz::bytes(data + 2, size - 2);

    const QString text = platform::fromCp1251(bytes);
    fuzz::require(text.size() == bytes.size() && platform::fitsCp1251(text), "one character per byte");
    fuzz::require(platform::toCp1251(text) == bytes, "code page round trip");

    fuzz::require(DecodeText(EncodeText(bytes, key), key) == bytes, "scrambler round trip");
    const QByteArray plain = DecodeText(bytes, key);
    fuzz::require(plain.size() <= bytes.size(), "unscrambled text is no longer than its form");
    platform::fromCp1251(plain);
    return 0;
}
