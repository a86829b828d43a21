#pragma once
// The password field of a member line (15 characters). Every write uses the digest form:
// '*', a four-hex-digit salt, then ten hex digits of an Argon2id digest of the salt and the
// password padded to five. Older files hold the coded form, three digits per character; it is
// only read.
#include <QByteArray>

constexpr int ClubPasswordFieldLength = 15;

// A new digest field for the password (padded with spaces to 5; characters beyond 5 unused).
// Empty when the digest could not be made.
QByteArray EncodeClubPassword(const QByteArray& password);

// True when the typed password matches the field in either form.
bool clubPasswordMatches(const QByteArray& typed, const QByteArray& field);
