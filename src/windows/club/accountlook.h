#pragma once
// What the club account windows share: their hooks, the pictures they take from the packs, the
// state icon with its lamp, the gradient of the tab pictures, the fonts, the flag and sex
// pictures of a country code, and the filling of the continent and country lists.
#include <QImage>
#include <QString>
#include <functional>

class QComboBox;
class QPainter;
class QWidget;
struct SharedState;

namespace online::ui {

// The windows' hooks (how hooks plug in: state/appservices.h). The defaults ask the desktop.
struct UiServices
{
    std::function<void(QWidget* control)> TouchEffect = [](QWidget*) {};
    std::function<void(const QString& name)> PlaySound = [](const QString&) {};
    // A question with Yes and No in the interface language; true for Yes.
    std::function<bool(QWidget* parent, const QString& question, int language)> Confirm;
    // A picture file chosen by the player; empty when none.
    std::function<QString(QWidget* parent)> ChoosePhotoFile;
    // The profile editor, opened modally by the "About me" tab.
    std::function<void(QWidget* parent)> OpenProfileEditor;
    UiServices();
};
UiServices& uiServices();

// Settings of the account windows, kept by the main window.
struct AccountUiSettings
{
    // The refill page; the amount is appended. Only an http or https address opens.
    QString PaymentPageAddress = QStringLiteral("http://127.0.0.1/pay/?sum=");
};

// The 24-pixel lamp of a check result or account state: 1 red, 2 yellow, 3 green.
QImage lampPicture(int value);
// The 48 x 48 account icon with the lamp of the state, over the picture under it.
QImage stateIcon(int accountState, const QImage& under);

// The vertical gradient under every tab picture.
void drawTabBackground(QPainter& canvas, int width, int height, bool skinned);
// The desktop and phone pictures in their red frames at the foot of a tab.
void drawPlatformPictures(QPainter& canvas);
// A text with its half-bright shadow, in a font of this height.
void shadowText(QPainter& canvas, const QString& text, int x1, int x2, int y, int height,
                const QColor& colour, char alignment);

// The cursors of the set OwnCursor chooses: the window's on the form, the hand on its buttons,
// lists and boxes, the text cursor on its edits.
void applyFormCursors(const SharedState& state, QWidget& form);

// Shrinks a button's font until its caption fits inside it.
void fitButtonText(QWidget& button);
// The window's title centred over the caption band of the picture look.
void drawBandTitle(QPainter& canvas, const QString& title, int width, int height);

// "Comic Sans MS" at a pixel height.
QFont comicFont(int pixels, bool bold = true, bool italic = false);

// The flag of a country code (14 x 12) at x, y; nothing for a code that names no flag.
void DrawCountryFlag(const QString& code, int x, int y, QPainter& canvas);
QImage countryFlag(int continent, int index);
// "FaceMan16" for "M", else "FaceWoman16".
void DrawSexIcon(const QString& sex, int x, int y, QPainter& canvas);

// The continent list's six items in the interface language.
QStringList continentNames(int language);
// Selects the code's continent and fills the country list with its rows and flags, the code's
// row selected; a code that names no row selects "Unknown".
void fillCountryCombos(QComboBox& continents, QComboBox& countries, const QString& code, int language);

} // namespace online::ui
