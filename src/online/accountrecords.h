#pragma once
// The club account records and the account state of the run.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace online {

// The profile, in program order (on the wire the web site comes before skype).
struct TInfo14
{
    QString Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook, Twitter,
        Instagramm, YouTube;
    bool operator==(const TInfo14&) const = default;
};

// The signed-in player's account.
struct TQorUser
{
    QString Nick;
    QString Pw;
    QString City = QStringLiteral("#");
    QString Country1 = QStringLiteral("#");
    QString Country2 = QStringLiteral("#");
    QChar Sex = QLatin1Char('#');
    QString EMail = QStringLiteral("#");
    QString DateR = QStringLiteral("00.00.0000");
    QString R01 = QStringLiteral("#"), R02 = QStringLiteral("#"), R03 = QStringLiteral("#");
    std::int32_t R04 = 0; // balance in Qors
    std::int32_t R05 = 0, R06 = 0;
    QString PwC; // the password's stored form, filled when the account file is written
    TInfo14 Info;
};

// The account's record of this game; only the exchanged fields are kept.
struct TQorGame
{
    std::int32_t Kon = 0;
    std::int32_t Score = 0;
    std::int32_t Sessions = 0;
    double Rating = 0.0;
    QChar PlayNow = QLatin1Char('N');
    std::int32_t R1 = 0;
    QString R2 = QStringLiteral("#");
    std::int32_t Place = 0;
    std::int32_t Best = 0;
    std::int32_t KonL = 0;
};

struct TQorTop10
{
    QString Nick, City, Country;
    QChar Sex = QLatin1Char('M');
    double Rating = 0.0;
};
using RatingTable = std::array<TQorTop10, 10>;

// Photo slots: 1 own photo, 2 the President, 3 spare, 11-14 the players of an on-line table.
class PhotoSlots
{
  public:
    // The picture of a slot, or null for a number that names none.
    QImage* slot(int number);

  private:
    std::array<QImage, 7> m_pictures;
};

// The account state of the run, owned by the main window and handed to its users. The sign-in
// state itself (AccountState) is the main window's too (state/gameflow.h).
struct AccountData
{
    QString AccountGameKey = QStringLiteral("crdbr4");
    TQorUser User;
    TQorGame Game;
    RatingTable RatingTop10;
    TInfo14 PresidentInfo;
    std::int32_t MemberCount = 0;
    bool AccountFileSaved = false;
    // The password in User came from the account file: it is never shown in the clear.
    bool PasswordFromFile = false;
    PhotoSlots Photos;
};

// The password that a write in this nick's name carries: the signed-in account's own when the
// nick is that account's, else none (a passport nick that is no account posts as a guest).
QString ownPasswordFor(const AccountData& account, const QString& nick);

} // namespace online
