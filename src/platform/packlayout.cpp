/*
 * Hashes and checks the names stored in a pack. PackBytes::name ties the two together: it reads a
 * name only after its bounds are checked, then requires both the stored hash and saneName to
 * agree.
 */
#include "platform/packlayout.h"

namespace platform::pack {

quint32 nameHash(QStringView name)
{
    quint32 h = 0;
    for (QChar c : name) {
        h = (h << 4) + c.unicode();
        // Folds the top four bits back into bits 5 to 8 before they are masked off, keeping the
        // hash within 28 bits. For "ab": 0x61, then 0x610 + 0x62 = 0x672.
        h ^= (h & 0xf0000000) >> 23;
        h &= 0x0fffffff;
    }
    return h;
}

bool saneName(const QString& name)
{
    if (name.isEmpty() || name.size() > MaxNameLength) return false;
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c < 0x20 || c == 0x7f || c == u'/' || c == u'\\' || c == 0xfffe || c == 0xffff) return false;
        if (QChar::isLowSurrogate(c)) return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= name.size() || !QChar::isLowSurrogate(name.at(i + 1).unicode())) return false;
            ++i;
        }
    }
    return true;
}

std::optional<QString> PackBytes::name(quint64 table, quint64 offset) const
{
    const quint64 start = table + offset;
    // Six bytes are the length (2) and the hash (4) ahead of the characters.
    if (!fits(start, 6)) return std::nullopt;
    const quint16 length = u16(start);
    if (length > MaxNameLength || !fits(start + 6, quint64(length) * 2)) return std::nullopt;
    QString result(length, Qt::Uninitialized);
    for (quint16 i = 0; i < length; ++i)
        result[i] = QChar(u16(start + 6 + quint64(i) * 2));
    if (nameHash(result) != u32(start + 2) || !saneName(result)) return std::nullopt;
    return result;
}

} // namespace platform::pack
