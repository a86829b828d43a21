/*
 * Makes pictures of the club account windows from made-up data and saves each as a PNG. A sample
 * member, complete with profile, rating list and photos, is built anew for each account dialog and
 * profile editor, so one shot cannot alter the data of the next. When a local server runs, the
 * member's photo is first uploaded to it and then read back; servedPhotos records that this worked
 * and has to be settled before the first account is filled. The look, the language and the
 * passport's names are passed to the windows through the caller's shared state, which is copied at
 * the start and put back at the end.
 */
#include "accountshots.h"

#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>

#include "localserver.h"
#include "online/accountclient.h"
#include "online/accountrecords.h"
#include "online/avatar.h"
#include "online/photoupload.h"
#include "shotfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/accountrules.h"
#include "windows/club/passportdialog.h"
#include "windows/club/profileeditor.h"

using namespace online;

namespace {

// A member photo of the right size, drawn here.
QImage samplePhoto(const QColor& colour)
{
    // The shoulders start at 150 and are 110 high, so they reach 260, below the 250 rows of the
    // picture. Their lower round corners are cut off and the figure runs out of the bottom edge.
    QImage photo(200, 250, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient g(0, 0, 0, 250);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(140));
    p.fillRect(photo.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 220, 190));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(60, 40, 80, 100));
    p.setBrush(colour.darker(200));
    p.drawRoundedRect(QRect(30, 150, 140, 110), 40, 40);
    return photo;
}

// Fills the contact fields as well as the names. The About text mixes Latin and Cyrillic, so it
// goes through fromUtf8, and the FaceBook address is longer than the others.
TInfo14 sampleProfile(const QString& name1, const QString& name2)
{
    TInfo14 info;
    info.Name1 = name1;
    info.Name2 = name2;
    info.About = QString::fromUtf8("Bridge since 1990 — люблю бридж");
    info.Telephone = QStringLiteral("+47 555 01 234");
    info.EMailO = QStringLiteral("ann@example.org");
    info.WebSite = QStringLiteral("https://example.org/ann");
    info.Skype = QStringLiteral("ann.bridge");
    info.OK = QStringLiteral("https://ok.example/ann");
    info.VK = QStringLiteral("https://vk.example/ann");
    info.Telegram = QStringLiteral("@annbridge");
    info.FaceBook = QStringLiteral("https://facebook.example/ann.bridge.player.from.tromso");
    info.Twitter = QStringLiteral("https://x.example/ann");
    info.Instagramm = QStringLiteral("https://instagram.example/ann");
    info.YouTube = QStringLiteral("https://youtube.example/@ann");
    return info;
}

// A signed-in member with a full record, as the account service would have answered.
bool servedPhotos = false;

// Slot 1 gets the own photo. When servedPhotos is false the || stops before LoadAvatar, so no
// request is made; when the load fails, the same picture is drawn in its place. Slot 2 is drawn in
// either case.
AccountData filledAccount(const ServiceSettings& services)
{
    AccountData a;
    a.User.Nick = QStringLiteral("Ann_Solberg");
    a.User.Pw = QStringLiteral("secret1");
    a.User.City = QStringLiteral("Tromso");
    a.User.Country1 = QStringLiteral("Norway");
    a.User.Country2 = QStringLiteral("1-035");
    a.User.Sex = QLatin1Char('W');
    a.User.EMail = QStringLiteral("ann@example.org");
    a.User.DateR = QStringLiteral("14.03.2025");
    a.User.R04 = 1250;
    a.User.Info = sampleProfile(QStringLiteral("Ann"), QStringLiteral("Solberg"));
    // The values are given by position, so they have to stay in the order in which the fields of
    // Game are declared.
    a.Game = {342, 640, 4, 1523.456, QLatin1Char('N'), 0, QStringLiteral("#"), 7, 1870, 22};
    const char* const nicks[] = {"Grandmaster", "Ivan_Petrov", "Lucie", "Ann_Solberg", "Kenji",
                                 "Maria.G",     "Pierre",      "Olga",  "Hans-Peter",  "Zhang_Wei"};
    const char* const cities[] = {"Moscow",  "Kazan", "Praha",       "Tromso",  "Osaka",
                                  "Sevilla", "Lyon",  "Novosibirsk", "Hamburg", "Shanghai"};
    const char* const countries[] = {"1-001", "1-001", "1-010", "1-035", "2-020",
                                     "1-043", "1-015", "1-001", "1-016", "2-010"};
    // The ratings fall by 57.25 a row, from 2100.5 at i = 0 to 1585.25 at i = 9, so the list is
    // already in descending order. The member's own nick is row 3, with 2100.5 - 171.75 = 1928.75.
    for (int i = 0; i < 10; ++i) {
        TQorTop10& row = a.RatingTop10[static_cast<std::size_t>(i)];
        row.Nick = QString::fromLatin1(nicks[i]);
        row.City = QString::fromLatin1(cities[i]);
        row.Country = QString::fromLatin1(countries[i]);
        row.Sex = i % 3 == 2 ? QLatin1Char('W') : QLatin1Char('M');
        row.Rating = 2100.5 - 57.25 * i;
    }
    a.PresidentInfo = sampleProfile(QStringLiteral("Nikolai"), QStringLiteral("Grandmaster"));
    a.MemberCount = 1234;
    // The own photo as the club server serves it, once the profile editor's upload put it there.
    if (!servedPhotos || !LoadAvatar(services.PhotoBaseUrl, a.Photos, a.User.Nick, 1))
        *a.Photos.slot(1) = samplePhoto(QColor(190, 90, 140));
    *a.Photos.slot(2) = samplePhoto(QColor(60, 100, 170));
    return a;
}

// The member's account on the local server and his photo uploaded there as the profile editor
// uploads it; the photo address then points at the server.
bool uploadOwnPhoto(const LocalServer& server, const QString& folder, ServiceSettings& services)
{
    // Nick, password, city and country code repeat those of filledAccount. The nick matters most:
    // LoadAvatar later asks for the photo by the nick of the filled account.
    TQorUser u;
    u.Nick = QStringLiteral("Ann_Solberg");
    u.Pw = QStringLiteral("secret1");
    u.City = QStringLiteral("Tromso");
    u.Country2 = QStringLiteral("1-035");
    u.Sex = QLatin1Char('W');
    WebClient client;
    UserCreate(client, server.url("/account"), u);
    const QString file = QDir(folder).filePath(QStringLiteral("own-photo.jpg"));
    // The colour is the one filledAccount uses for its own drawing, so the pictures show the same
    // motif whether the photo was served or drawn. The upload takes a file, hence the detour
    // through the disk.
    if (!samplePhoto(QColor(190, 90, 140)).save(file, "jpeg", 90)) return false;
    const bool done = uploadPhoto(client, server.url("/photos/"), u.Nick, u.Pw, file) == UploadResult::Done;
    // The file lies in the folder meant for the finished pictures, so it is removed whether or not
    // the upload went through.
    QFile::remove(file);
    // The address changes only after a finished upload; otherwise services keeps the one it came
    // with.
    if (done) services.PhotoBaseUrl = server.url("/photos/");
    return done;
}

// Sets the flags as if the dialog's reads had all succeeded, and gives the transfer fields
// something to show.
void markReadsDone(ui::AccountDialogState& d)
{
    d.GameRecordOk = d.Top10Ok = d.MemberCountOk = d.OwnPhotoOk = d.PresidentPhotoOk = true;
    d.TransferAmount = 100;
    d.TransferTarget = QStringLiteral("Lucie");
}

bool save(QWidget& widget, const QString& folder, const QString& name)
{
    return saveShot(widget, QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Takes one picture when signed out and six, one per tab, otherwise. The tabs array supplies the
// file names by index, so its order has to follow that of the pages in PageControl1.
bool shootAccount(SharedState& s, const ServiceSettings& services, const QString& folder, const QString& tag,
                  std::uint8_t state)
{
    static const char* const tabs[] = {"myaccount", "results", "top10", "qors", "aboutme", "president"};
    std::uint8_t accountState = state;
    AccountData account = filledAccount(services);
    // No service answers here: the dialog's reads fail and leave the values above in place.
    ui::AccountDialogState dialogState;
    const ui::AccountUiSettings settings;
    auto* dialog =
        new TFAcc1(s, services, account, dialogState, settings, nullptr, {accountState, true, false});
    // Called after the dialog is built and before it is shown, so it overwrites whatever
    // construction left in the flags.
    markReadsDone(dialogState);
    dialog->show();
    bool ok = true;
    if (state == ui::SignedOut) {
        ok = save(*dialog, folder, QStringLiteral("account-signedout-") + tag);
    } else {
        for (int i = 0; i < 6; ++i) {
            dialog->PageControl1->setCurrentIndex(i);
            // The save stands before && ok, so one failed picture does not keep the remaining tabs
            // from being taken.
            ok = save(*dialog, folder,
                      QStringLiteral("account-%1-").arg(QString::fromLatin1(tabs[i])) + tag) &&
                 ok;
        }
    }
    // Deleted by hand while account, settings and dialogState, which it was built on, still exist.
    delete dialog;
    return ok;
}

// Puts the passport's names into the shared state itself, and they stay there until
// writeAccountShots restores its copy. The Cyrillic nick needs fromUtf8.
bool shootPassport(SharedState& s, const QString& folder, const QString& tag)
{
    s.Nick = QString::fromUtf8("Ёжик");
    s.City = QStringLiteral("Sankt-Peterburg");
    s.Country = QStringLiteral("1-001");
    auto* dialog = new TFormServerInfo(s, nullptr);
    dialog->show();
    const bool ok = save(*dialog, folder, QStringLiteral("passport-") + tag);
    delete dialog;
    return ok;
}

bool shootProfile(SharedState& s, const ServiceSettings& services, const QString& folder, const QString& tag)
{
    AccountData account = filledAccount(services);
    ui::AccountDialogState dialogState;
    // Unlike in shootAccount, the flags are set before the window is built, so the editor finds
    // them set from its constructor on.
    markReadsDone(dialogState);
    auto* editor = new TFAcc2(s, services, account, dialogState, nullptr, ui::SignedIn);
    editor->show();
    const bool ok = save(*editor, folder, QStringLiteral("profile-") + tag);
    delete editor;
    return ok;
}

} // namespace

// Each of the two languages and four looks gives nine pictures: six tabs, the signed-out dialog,
// the passport and the profile editor, 72 in all. A missing server is not a failure; it only means
// that the own photo is drawn.
bool writeAccountShots(SharedState& s, const QString& folder, const QString& suffix)
{
    const SharedState saved = s;
    bool ok = true;
    LocalServer server;
    ServiceSettings services;
    // The && skips the upload when no server runs. This has to come before the loops, because
    // filledAccount reads both servedPhotos and the photo address in services.
    servedPhotos = server.running() && uploadOwnPhoto(server, folder, services);
    if (!servedPhotos) std::printf("the own photo is drawn here: no local server took it\n");
    struct Look
    {
        const char* name;
        bool picture;
        std::uint8_t style;
    };
    const Look looks[] = {
        {"picture", true, 2}, {"plain1", false, 1}, {"plain2", false, 2}, {"plain3", false, 3}};
    const std::pair<const char*, std::uint8_t> languages[] = {{"en", 0}, {"ru", 1}};
    for (const auto& [code, language] : languages) {
        for (const Look& look : looks) {
            s.Language = language;
            s.SkinnedDialogs = look.picture;
            s.PlainCaptionStyle = look.style;
            // The tag keeps the files of different looks and languages apart: the results tab in
            // the first plain look in Russian becomes account-results-plain1-ru- followed by the
            // suffix.
            const QString tag = QString::fromLatin1(look.name) + QLatin1Char('-') +
                                QString::fromLatin1(code) + QLatin1Char('-') + suffix;
            ok = shootAccount(s, services, folder, tag, ui::SignedIn) && ok;
            ok = shootAccount(s, services, folder, tag, ui::SignedOut) && ok;
            ok = shootPassport(s, folder, tag) && ok;
            ok = shootProfile(s, services, folder, tag) && ok;
        }
    }
    s = saved;
    // The server belongs to this call, so a later call must not take its photo for served before
    // uploading again.
    servedPhotos = false;
    return ok;
}
