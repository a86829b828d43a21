#pragma once
// The pictures of the account dialog's six tabs, drawn from values only; the dialog puts its
// controls over them.
#include <QImage>
#include <QString>
#include <array>

#include "online/accountrecords.h"

namespace online::ui {

// The size of every tab picture.
constexpr int TabWidth = 704, TabHeight = 456;

// The fourteen profile fields in display order, with their icons and the hints of the editor.
struct ProfileField
{
    QString TInfo14::*member;
    const char* icon;
};
extern const std::array<ProfileField, 14> ProfileFields;

struct AccountTabView
{
    bool skinned = false;
    int accountState = 1;
    std::array<int, 4> lamps{1, 1, 1, 1}; // nick, city, password, e-mail
    bool memberCountOk = false;
    int memberCount = 0;
    int language = 0;
};
void DrawAccountTab(QImage& picture, const AccountTabView& v);
void DrawAccountLamp(QImage& picture, int field, int result);

void DrawResultsTab(QImage& picture, bool skinned, int language, const QString& nick, const TQorGame& game,
                    bool gameOk, int accountState);
void DrawTop10Tab(QImage& picture, bool skinned, int language, const RatingTable& rows, bool top10Ok);
void DrawQorsTab(QImage& picture, bool skinned, int language, int balance);
// photo: the slot's picture, or null for the placeholder of the sex.
void DrawAboutTab(QImage& picture, bool skinned, const TInfo14& info, const QImage& photo, QChar sex,
                  bool signedIn);
void DrawPresidentTab(QImage& picture, bool skinned, int language, const TInfo14& info,
                      const TQorTop10& president, const QImage& photo);

// The President tab's row under a point: 1..12 (About .. YouTube), 0 outside the rows.
int presidentRowAt(QPoint at);
// Of the twelve President rows: the ones that are copied (the others are opened as links).
bool presidentRowCopies(int row);
// The President tab's rows 1..12 as fields of the profile.
QString presidentRowText(const TInfo14& info, int row);

} // namespace online::ui
