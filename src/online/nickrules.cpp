/*
 * Checks the length first, where the mode has limits, and then the characters, one by one. Both
 * public checks share the character step; the account check adds the password minimum, the ban on
 * Cyrillic in some fields and the '@' test.
 */
#include "online/nickrules.h"

namespace online {
namespace {

constexpr int Bad = 1, WithCyrillic = 2, Good = 3;

bool isCyrillic(QChar c)
{
    const char16_t u = c.unicode();
    // Ё and ё lie outside the contiguous range А to я in Unicode, so they are tested separately.
    return (u >= u'А' && u <= u'я') || u == u'Ё' || u == u'ё';
}

bool isAllowed(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) return true;
    return QStringView(u"!(),-.@_").contains(c) || isCyrillic(c);
}

// Steps shared by both checks once the lengths passed: the character set decides.
int characterCheck(const QString& text)
{
    int result = Good;
    for (QChar c : text) {
        if (!isAllowed(c)) return Bad;
        if (isCyrillic(c)) result = WithCyrillic;
    }
    return result;
}

int maxLength(int mode)
{
    switch (mode) {
    case 1:
        return NickMaxLength;
    case 2:
        return CityMaxLength;
    case 3:
        return PasswordMaxLength;
    case 4:
        return EMailMaxLength;
    default:
        // With -1 as the limit every text is too long, so CheckAccountField refuses an unknown
        // mode.
        return -1;
    }
}

} // namespace

int CheckNickText(const QString& text, int mode)
{
    if (text.isEmpty()) return Bad;
    if (mode == 1 || mode == 2) {
        if (text.size() > maxLength(mode) || text.size() == 1) return Bad;
    }
    return characterCheck(text);
}

int CheckAccountField(const QString& text, int mode)
{
    if (text.isEmpty()) return Bad;
    if (mode != 0) {
        if (text.size() > maxLength(mode) || text.size() == 1) return Bad;
        if (mode == 3 && text.size() < PasswordMinLength) return Bad;
    }
    int result = characterCheck(text);
    if (result == WithCyrillic && (mode == 1 || mode == 3 || mode == 4)) result = Bad;
    if (result == Good && mode == 4) {
        const qsizetype at = text.indexOf(QLatin1Char('@'));
        // At least one character must stand on both sides of the first '@': "a@b" passes, "@b" and
        // "ab@" do not.
        if (at < 1 || at >= text.size() - 1) result = Bad;
    }
    return result;
}

} // namespace online
