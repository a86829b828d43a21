// Reply bodies of the club's services as the account, records and statistics clients pick them
// apart: status word, payload, rows, tokens, the number and the acknowledgement.
#include "online/replyrules.h"
#include "platform/cp1251.h"
#include "support.h"

#include <cmath>

// Decodes the input once as code page 1251 and hands the same text to every reader in turn. What a
// reader returns is held against a property, and fuzz::require aborts the process when one fails;
// the calls cast to void are run only to see that they survive any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace online;
    const QString reply = platform::fromCp1251(fuzz::bytes(data, size));

    (void)statusWord(reply);
    fuzz::require(outsidePayload(reply).size() <= reply.size(), "the payload is taken out, nothing added");
    for (QChar closing : {QLatin1Char('$'), QLatin1Char('*')}) {
        if (const auto body = payload(reply, closing)) {
            fuzz::require(!body->contains(closing), "a payload ends at its closing mark");
            const QStringList t =
                tokens(*body, closing == QLatin1Char('$') ? QLatin1Char(' ') : QLatin1Char('~'));
            // The size comes first because front() and back() need a non-empty list, and two as
            // the least keeps token 0 and the last from being one element.
            fuzz::require(t.size() >= 2 && t.front().isEmpty() && t.back().isEmpty(),
                          "token 0 and the last are empty");
        }
    }
    const QStringList found = rows(reply);
    fuzz::require(found.size() <= 10, "at most ten rows");
    for (const QString& row : found) {
        fuzz::require(!row.contains(QLatin1Char('*')), "a row ends at '*'");
        for (const QString& token : tokens(row)) {
            (void)integerToken(token);
            // A token that gives no number is no failure; only a value that came back is tested,
            // against infinity and NaN.
            if (const auto x = StrToFloatLoose(token, 0.0))
                fuzz::require(std::isfinite(*x), "a rating is finite");
        }
    }
    if (const auto n = replyNumber(reply)) fuzz::require(*n >= 0, "a reply number has no sign");
    (void)acknowledged(reply);
    return 0;
}
