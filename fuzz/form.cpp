// The club server's request forms. Every body gives a form of distinct, non-empty names, and a
// form sent again percent-encoded reads back as the same form.
#include "form.h"
#include "platform/cp1251.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    const server::Form form = server::parseForm(body);

    QByteArray encoded;
    for (qsizetype i = 0; i < form.fields.size(); ++i) {
        const auto& [name, value] = form.fields[i];
        fuzz::require(!name.isEmpty(), "no field without a name");
        for (qsizetype j = 0; j < i; ++j)
            fuzz::require(form.fields[j].first != name, "the first of two equal names wins");
        fuzz::require(form.value(name) == value, "a field reads as parsed");
        if (!encoded.isEmpty()) encoded += '&';
        encoded += name.toPercentEncoding() + '=' + platform::toCp1251(value).toPercentEncoding();
    }
    fuzz::require(server::parseForm(encoded).fields == form.fields, "an encoded form reads back the same");
    return 0;
}
