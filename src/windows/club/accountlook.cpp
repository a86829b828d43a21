/*
 * Supplies the drawing helpers and hooks that the club windows have in common. One shared hook set
 * starts out with desktop dialogs and can be changed through the reference it is handed out by.
 * Named pictures come from OwnPng, and the drawing functions paint into the caller's painter.
 * Country codes go through parseCountryCode before they choose a flag or a list row, so the flag
 * drawing and the two combo boxes read a code the same way.
 */
#include "windows/club/accountlook.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/draw.h"
#include "look/piclib.h"
#include "online/countries.h"
#include "state/state.h"
#include "words/words.h"

namespace online::ui {

namespace {

// Closing the box or pressing Escape counts as No, because Qt takes a lone No button as the escape
// button.
bool askYesNo(QWidget* parent, const QString& question, int lang)
{
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(AccountWords::Yes[lang]);
    box.button(QMessageBox::No)->setText(AccountWords::No[lang]);
    return box.exec() == QMessageBox::Yes;
}

// The second filter admits any file, so the caller has to be ready for a result that does not load
// as a picture.
QString askPhotoFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("*.jpg *.jpeg *.png *.bmp *.gif;;*"));
}

} // namespace

// TouchEffect and PlaySound keep the empty functions of their member initialisers, so all five
// hooks can be called without a null test.
UiServices::UiServices()
    : Confirm(askYesNo), ChoosePhotoFile(askPhotoFile), OpenProfileEditor([](QWidget*) {})
{
}

UiServices& uiServices()
{
    static UiServices services;
    return services;
}

QImage lampPicture(int value)
{
    static const char* const names[] = {"LampR24", "LampY24", "LampG24"};
    // Values outside 1..3 fall back to red: 3 gives index 2, "LampG24", while 0 or 7 gives index
    // 0.
    const int i = value >= 1 && value <= 3 ? value - 1 : 0;
    return OwnPng(QString::fromLatin1(names[i]));
}

QImage stateIcon(int accountState, const QImage& under)
{
    QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before the partly transparent pictures
    // go on top.
    icon.fill(QGuiApplication::palette().color(QPalette::Button));
    QPainter p(&icon);
    if (!under.isNull()) p.drawImage(0, 0, under);
    p.drawImage(0, 0, OwnPng(QStringLiteral("Account48")));
    p.drawImage(24, 0, lampPicture(accountState));
    return icon;
}

void drawTabBackground(QPainter& canvas, int width, int height, bool skinned)
{
    if (skinned)
        GradientFill(QColor(200, 180, 255), QColor(240, 220, 255), 0, 0, width, height, canvas);
    else
        GradientFill(QColor(100, 100, 255), QColor(100, 255, 255), 0, 0, width, height, canvas);
}

void drawPlatformPictures(QPainter& canvas)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.drawImage(30, 400, OwnPng(QStringLiteral("Windows")));
    canvas.drawImage(622, 400, OwnPng(QStringLiteral("Android")));
    canvas.setPen(QPen(QColor(255, 0, 0), 2));
    canvas.setBrush(Qt::NoBrush);
    // The frame starts two pixels outside the picture, and 52 is 2 + 48 + 2, so a 48-pixel picture
    // sits in its middle.
    canvas.drawRoundedRect(QRect(28, 398, 52, 52), 7, 7);
    canvas.drawRoundedRect(QRect(620, 398, 52, 52), 7, 7);
    canvas.restore();
}

void shadowText(QPainter& canvas, const QString& text, int x1, int x2, int y, int height,
                const QColor& colour, char alignment)
{
    // The font stays set on the canvas afterwards.
    canvas.setFont(comicFont(height));
    TextOutShadow(text, x1, x2, y, canvas, colour, alignment);
}

void applyFormCursors(const SharedState& state, QWidget& form)
{
    ScreenCursors& cursors = ScreenCursors::instance();
    cursors.put(&form, CursorOf(state, CursorKind::Plain));
    // Nested children are found too, but just those that exist now; a control created later needs
    // another call.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            cursors.put(w, CursorOf(state, CursorKind::Text));
        else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            cursors.put(w, CursorOf(state, CursorKind::Clickable));
    }
}

void fitButtonText(QWidget& button)
{
    const auto* b = qobject_cast<QAbstractButton*>(&button);
    if (!b) return;
    QFont font = b->font();
    const int room = b->width() - 16;
    // Shrinking stops at 9 pixels even if the caption is still too wide. A font sized in points
    // reports -1 here and passes through unchanged.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(b->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    button.setFont(font);
}

void drawBandTitle(QPainter& canvas, const QString& title, int width, int height)
{
    QFont font = comicFont(height / 2);
    const int room = width * 7 / 10;
    shrinkToWidth(font, title, room);
    canvas.setFont(font);
    // The height is measured after shrinking, so a title with a reduced font is still centred
    // vertically.
    TextOutShadow(title, 0, width, (height - QFontMetrics(font).height()) / 2, canvas, Qt::yellow, 'c');
}

QFont comicFont(int pixels, bool bold, bool italic)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    // Qt rejects a pixel size of zero or less.
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QImage countryFlag(int continent, int index)
{
    static const char* const strips[] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};
    if (continent < 1 || continent > ContinentCount || index < 0 || index >= countryRowCount(continent))
        return {};
    const QImage strip = OwnPng(QString::fromLatin1(strips[continent - 1]));
    // Flags lie side by side, 14 pixels each: index 2 covers x 28 to 41 and needs a strip at least
    // 42 wide. Without this test copy would return a blank image that is not null.
    if (strip.width() < (index + 1) * 14) return {};
    return strip.copy(index * 14, 0, 14, 12);
}

void DrawCountryFlag(const QString& code, int x, int y, QPainter& canvas)
{
    const std::optional<CountryCode> parsed = parseCountryCode(code);
    if (!parsed) return;
    const QImage flag = countryFlag(parsed->continent, parsed->index);
    if (!flag.isNull()) canvas.drawImage(x, y, flag);
}

void DrawSexIcon(const QString& sex, int x, int y, QPainter& canvas)
{
    canvas.drawImage(
        x, y,
        OwnPng(sex == QLatin1String("M") ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16")));
}

QStringList continentNames(int lang)
{
    // The order must match the strips in countryFlag, since list position plus one is the
    // continent number.
    return {AccountWords::Europe[lang],       AccountWords::Asia[lang],    AccountWords::NorthAmerica[lang],
            AccountWords::SouthAmerica[lang], AccountWords::Oceania[lang], AccountWords::Africa[lang]};
}

void fillCountryCombos(QComboBox& continents, QComboBox& countries, const QString& code, int language)
{
    const CountryCode c = parseCountryCode(code).value_or(CountryCode{});
    // Handlers of the two lists must not run while the lists are half filled.
    const QSignalBlocker a(continents), b(countries);
    // A continent list that already has its full count keeps its captions, whatever language is
    // passed.
    if (continents.count() != ContinentCount) {
        continents.clear();
        continents.addItems(continentNames(language));
    }
    continents.setCurrentIndex(c.continent - 1);
    countries.clear();
    countries.setIconSize(QSize(14, 12));
    for (int i = 0; i < countryRowCount(c.continent); ++i)
        countries.addItem(QIcon(QPixmap::fromImage(countryFlag(c.continent, i))),
                          countryOf(c.continent, i).name);
    countries.setCurrentIndex(c.index < countries.count() ? c.index : 0);
}

} // namespace online::ui
