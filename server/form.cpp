/*
 * Parses a posted body into named text fields and reads them back as text or bounded integers.
 * parseForm splits the raw bytes first, then undoes the escapes, then converts values from code
 * page 1251, so escaped and plain bytes give the same text. Lookups walk the list in order.
 */
#include "form.h"

#include "platform/cp1251.h"

namespace server {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

QByteArray percentDecode(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both hex digits must be there: "%41" becomes 'A', while "%4" at the end or "%zz" stays
        // as sent.
        if (c == '+') {
            out.append(' ');
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out.append(char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

bool Form::has(QByteArrayView name) const
{
    for (const auto& [key, v] : fields)
        if (key == name) return true;
    return false;
}

// Never a null text: storage binds a null text as SQL NULL, which no text column takes.
QString Form::value(QByteArrayView name) const
{
    for (const auto& [key, v] : fields)
        if (key == name) return v.isNull() ? QStringLiteral("") : v;
    return QStringLiteral("");
}

std::optional<qint64> Form::integer(QByteArrayView name, qint64 min, qint64 max) const
{
    if (!has(name)) return std::nullopt;
    bool ok = false;
    // Spaces around the number are accepted, but "12x" and an empty value fail the conversion.
    const qint64 n = value(name).trimmed().toLongLong(&ok);
    if (!ok || n < min || n > max) return std::nullopt;
    return n;
}

Form parseForm(QByteArrayView body)
{
    Form form;
    qsizetype start = 0;
    // start passes the size only after the last pair; an empty body makes one round with an empty
    // name and adds nothing.
    while (start <= body.size()) {
        qsizetype end = body.indexOf('&', start);
        if (end < 0) end = body.size();
        const QByteArrayView pair = body.sliced(start, end - start);
        const qsizetype eq = pair.indexOf('=');
        // Splitting before decoding keeps "%26" and "%3D" as data within a value.
        const QByteArray name = percentDecode(eq < 0 ? pair : pair.first(eq));
        // "a=1&a=2&b" gives a = "1" and b with an empty value.
        if (!name.isEmpty() && !form.has(name)) {
            const QByteArrayView raw = eq < 0 ? QByteArrayView() : pair.sliced(eq + 1);
            form.fields.append({name, platform::fromCp1251(percentDecode(raw))});
        }
        start = end + 1;
    }
    return form;
}

} // namespace server
