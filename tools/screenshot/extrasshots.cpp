// The calendar beside the menu, the calendar's pages of some days, the support dialog, the about
// box, the advertisement dialog and the radio window.
#include "extrasshots.h"

#include <QDate>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "extras/radiolists.h"
#include "look/graphics.h"
#include "look/picturebox.h"
#include "look/pictures.h"
#include "platform/paths.h"
#include "shotfile.h"
#include "state/state.h"
#include "view/calendarpages.h"
#include "view/calendarsetup.h"
#include "view/mainscreen.h"
#include "windows/extras/aboutbox.h"
#include "windows/extras/advertdialog.h"
#include "windows/extras/radiowindow.h"
#include "windows/extras/supportdialog.h"
#include "words/wordrow.h"

namespace {

// The main screen's calendar on the table at a window size, on a day of two Easters.
bool writeCalendar(SharedState& s, const ShotSize& size, const QString& folder, int language)
{
    // Scale and language go into the state before LoadGraphics, which is handed that state. They
    // stay there when the function returns, so whatever runs next with the same state finds them.
    s.WindowScaleX = s.WindowScaleY = s.WindowScale = size.scale;
    s.Language = static_cast<std::uint8_t>(language);
    LoadGraphics(s, false);
    QWidget window;
    window.setFixedSize(size.width, size.height);
    MainScreenControls c{s};
    c.window = &window;
    c.Image1 = new PictureBox(&window);
    c.Image1->place(window.rect());
    QPainter(&c.Image1->canvas()).drawImage(0, 0, pictures().TableBackground.scaled(window.size()));
    c.ImCalL = new PictureBox(&window);
    c.ImCalR = new PictureBox(&window);
    c.TimerCal = new QTimer(&window);
    // Installed ahead of the calendar calls below. It passes day and month through but fixes the
    // last argument to 20 April 2025, so the picture does not change with the day on which the
    // program runs.
    mainScreenServices().MakeCalendarPages = [](const QString& font, int day, int month, int lang,
                                                TInfoCal& info, int& count) {
        return extras::MakeCalendarPages(font, day, month, lang, info, count, QDate(2025, 4, 20));
    };
    c.screen.MenuShown = true;
    const bool made = SetupCalendar(c);
    CalendarTick(c, QTime(12, 0)); // the right page turns once
    window.show();
    const QString file = QDir(folder).filePath(QStringLiteral("calendar-%1x%2-%3.png")
                                                   .arg(size.width)
                                                   .arg(size.height)
                                                   .arg(PictureLanguageCode[language]));
    // saveShot stands first in the condition so that the picture is written even when the setup
    // failed; made then only turns the result to false.
    const bool ok = saveShot(window, file) && made;
    // The services are shared by the program, not owned by this window, so the fixed date must not
    // outlive the picture. This empties the whole set, including anything installed before the
    // call.
    mainScreenServices() = {};
    return ok;
}

// Every page of some days, three times enlarged, with the tooltips beneath.
bool writeCalendarPages(const QString& folder, int language)
{
    const QDate days[] = {{2025, 4, 20}, {2022, 9, 8}, {2026, 1, 19}, {2024, 9, 12}, {2026, 12, 31}};
    // One cell is 60 * 3 + 20 = 200 pixels wide and one row 100 * 3 + 70 = 370 high, so the sheet
    // of four columns and five days measures 800 by 1850.
    constexpr int zoom = 3, cell = 60 * zoom + 20, row = 100 * zoom + 70;
    QImage sheet(4 * cell, row * static_cast<int>(std::size(days)), QImage::Format_RGB32);
    sheet.fill(QColor(0, 90, 40));
    QPainter p(&sheet);
    QFont hintFont(QStringLiteral("DejaVu Sans"));
    hintFont.setPixelSize(12);
    p.setFont(hintFont);
    p.setPen(Qt::white);
    bool ok = true;
    for (std::size_t d = 0; d < std::size(days); ++d) {
        TInfoCal info;
        for (QImage& page : info.TB) {
            page = QImage(60, 100, QImage::Format_RGB32);
            page.fill(QColor(0, 90, 40));
        }
        int count = 0;
        // The call comes before && ok, so a day that failed does not keep the later days from
        // being made.
        ok = extras::MakeCalendarPages(QStringLiteral("Comic Sans MS"), 0, 0, language, info, count,
                                       days[d]) &&
             ok;
        // The sheet has room for four columns; a higher count is cut off here, and a count of 0
        // leaves the row empty.
        for (int k = 0; k < std::min(count, 4); ++k) {
            // For the second day's third page, k = 2 and d = 1 give the corner (410, 375) and a
            // size of 180 by 300. The hint box beneath starts at y = 678 and ends at 737, before
            // the next row begins at 740.
            const QRect at(k * cell + 10, static_cast<int>(d) * row + 5, 60 * zoom, 100 * zoom);
            p.drawImage(at, info.TB[static_cast<std::size_t>(k)].scaled(at.size()));
            p.drawText(QRect(at.left(), at.bottom() + 4, at.width(), 60), Qt::TextWordWrap | Qt::AlignHCenter,
                       info.Hint[static_cast<std::size_t>(k)]);
        }
    }
    p.end();
    const QString file =
        QDir(folder).filePath(QStringLiteral("calendarpages-%1.png").arg(PictureLanguageCode[language]));
    return saveShot(sheet, file) && ok;
}

// One window of the extras, shown and pictured.
template <typename Form, typename Handed>
bool writeForm(SharedState& state, const Handed& handed, const QString& file)
{
    Form form(state, handed);
    // The form lives on the stack, so Qt must not delete it when it closes.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    return saveShot(form, file);
}

// The support dialog and the about box: the picture look and the plain look in each header style.
bool writeExtrasDialogs(SharedState& s, const extras::ExtrasSettings& settings, const QString& folder,
                        int language)
{
    s.Language = static_cast<std::uint8_t>(language);
    bool ok = true;
    const struct
    {
        bool pictures;
        std::uint8_t style;
        const char* name;
    } looks[] = {{true, 3, "pictures"}, {false, 1, "plain1"}, {false, 2, "plain2"}, {false, 3, "plain3"}};
    for (const auto& look : looks) {
        // Used for both dialogs: shown runs between show and the grab, which lets a form be
        // brought to the moment to be pictured.
        const auto save = [&](QWidget& form, const char* what, const std::function<void()>& shown) {
            s.SkinnedDialogs = look.pictures;
            s.PlainCaptionStyle = look.style;
            form.show();
            shown();
            const QString file = QDir(folder).filePath(
                QStringLiteral("%1-%2-%3.png")
                    .arg(QLatin1String(what), QLatin1String(look.name), PictureLanguageCode[language]));
            ok = saveShot(form, file) && ok;
        };
        s.SkinnedDialogs = look.pictures;
        s.PlainCaptionStyle = look.style;
        TFormThank thank(s, settings);
        // The timer's handler is called seven times by hand, so the picture shows that step
        // without waiting for the timer itself.
        save(thank, "support", [&thank] {
            for (int tick = 0; tick < 7; ++tick)
                thank.Timer48Timer();
        });
        if (look.style == 1) continue; // the about box has one plain look
        s.SkinnedDialogs = look.pictures;
        TFormAbout about(s, settings);
        save(about, "about", [] {});
    }
    return ok;
}

// Two scales, two languages and four looks make 16 rounds of two pictures each. Look 0 is the
// picture look, 1 to 3 are the plain caption styles; scale 2.0 with language 1 and look 3 gives
// the tag plain3-ru-1520. The changed address stays in settings after the return, since they come
// by reference.
bool writeAdvertAndRadio(SharedState& s, extras::ExtrasSettings& settings, const QString& folder)
{
    // No advert server runs here: the bars show the failure text.
    settings.AdvertListAddress = QStringLiteral("http://127.0.0.1:1/adverts");
    const extras::RadioSettingsStore store(platform::parentDir(), settings);
    s.RadioListFromServer = false;
    bool ok = true;
    for (const double scale : {1.0, 2.0})
        for (const int language : {0, 1})
            for (const int look : {0, 1, 2, 3}) {
                s.WindowScaleX = s.WindowScaleY = s.WindowScale = scale;
                s.Language = static_cast<std::uint8_t>(language);
                s.SkinnedDialogs = look == 0;
                s.PlainCaptionStyle = static_cast<std::uint8_t>(look == 0 ? 2 : look);
                // The radio starts from its defaults in each round, so nothing a window changed
                // there carries over to the next picture.
                s.Radio = extras::DefaultRadio(settings);
                const QString tag =
                    QStringLiteral("%1-%2-%3")
                        .arg(look == 0 ? QStringLiteral("picture") : QStringLiteral("plain%1").arg(look))
                        .arg(language == 0 ? QStringLiteral("en") : QStringLiteral("ru"))
                        .arg(scale == 1.0 ? 760 : 1520);
                ok = writeForm<TFormAdv>(s, settings,
                                         QDir(folder).filePath(QStringLiteral("adverts-%1.png").arg(tag))) &&
                     ok;
                ok = writeForm<TFormRadio>(s, store,
                                           QDir(folder).filePath(QStringLiteral("radio-%1.png").arg(tag))) &&
                     ok;
            }
    return ok;
}

} // namespace

// The groups share one state and one settings object, and their order shows: writeExtrasDialogs
// sets no scale itself, so its dialogs are built with the scale the LargestShot calendar left in
// the state.
bool writeExtrasShots(SharedState& state, const QString& folder)
{
    // The extras' settings as the main window owns them.
    extras::ExtrasSettings settings{ServiceSettings{}};
    bool ok = writeAdvertAndRadio(state, settings, folder);
    for (const int language : {0, 1}) {
        ok = writeCalendar(state, SmallestShot, folder, language) && ok;
        ok = writeCalendar(state, LargestShot, folder, language) && ok;
        ok = writeCalendarPages(folder, language) && ok;
        ok = writeExtrasDialogs(state, settings, folder, language) && ok;
    }
    return ok;
}
