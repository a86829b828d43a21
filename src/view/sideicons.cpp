/*
 * Draws the clickable pictures at the edges of the main screen. The drawing paths meet in one
 * helper, which paints the menu background and the layers into the control's own canvas and then
 * shows it. The account lamp is the last icon of the right column, but can also be redrawn alone
 * when only the account state changes. The radio takes its place from the buttons, so these must
 * be laid out first.
 */
#include "view/sideicons.h"

#include <QPainter>

#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/numeric.h"
#include "platform/resourcepack.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "words/words.h"

namespace {

QImage ownPng(const QString& name)
{
    return platform::ResourcePack::own().readImage(platform::ResourceKind::Png, name);
}

struct Layer
{
    QPoint at;
    QString picture;
};

// Places a picture control, draws the menu background under it and the layers over that, and
// shows it with its hint and the hand cursor.
void drawIcon(MainScreenControls& c, PictureBox* box, const QRect& place, std::initializer_list<Layer> layers,
              const QString& hint)
{
    box->place(place);
    QImage& canvas = box->canvas();
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    // The source rectangle equals the control's place in the window, so the copied piece continues
    // the menu picture around it without a seam.
    p.drawImage(QPoint(0, 0), c.Image1->canvas(), place);
    // Layers go on in list order, so a lamp must come after the picture it sits on.
    for (const Layer& layer : layers)
        p.drawImage(layer.at, ownPng(layer.picture));
    p.end();
    box->setToolTip(hint);
    ScreenCursors::instance().put(box, CursorOf(c.state, CursorKind::Clickable));
    box->show();
    box->refresh();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The right edge of the lower left corner animation (160 wide, centred at design x 7).
int leftCornerRight(const SharedState& s)
{
    // The unscaled animation sits in the middle of its scaled slot: at scale 2 this is 80 + 14 +
    // 160 = 254.
    return platform::Round((s.WindowScaleX - 1) * 160 / 2) + platform::Round(s.WindowScaleX * 7) + 160;
}

} // namespace

void ShowAccountLamp(MainScreenControls& c, int accountState)
{
    if (!c.ImAc) return;
    static const char* const lamps[] = {"LampR24", "LampY24", "LampG24"};
    // A state outside 1 to 3 counts as 1, which keeps the lamp index within the array and the hint
    // in step with the lamp.
    const int state = accountState >= 1 && accountState <= 3 ? accountState : 1;
    drawIcon(c, c.ImAc, QRect(c.window->width() - 53, 164, 48, 48),
             {{{0, 0}, QStringLiteral("Account48")}, {{24, 0}, QString::fromLatin1(lamps[state - 1])}},
             AccountLampHint(state, c.state.Language));
}

void ShowSideIcons(MainScreenControls& c, int accountState, bool storeLink)
{
    const int lang = c.state.Language;
    const int right = c.window->width() - 53;
    const auto icon = [&](PictureBox* box, int x, int y, const char* picture, const QString& hint) {
        if (box) drawIcon(c, box, QRect(x, y, 48, 48), {{{0, 0}, QString::fromLatin1(picture)}}, hint);
    };
    // Icons are 48 pixels with a gap of 5, so each row starts 53 below the last: 5, 58, 111, 164,
    // 217. These places do not grow with the window scale.
    icon(c.ImageAdvL1, 5, 5, "AdvGiftR", UWords::MoreGames[lang]);
    icon(c.ImageAdvL2, 5, 58, "Android",
         UWords::Download[lang] + QLatin1Char(' ') + quoted(UWords::GameNames[0] + QStringLiteral(".apk")));
    icon(c.ImHp, 5, 111, "GHelp48", UWords::Help[lang]);
    icon(c.ImTR, 5, 164, "GTour48", UWords::OnlineTournament[lang]);
    if (c.ImageAdvL3) {
        if (c.state.WindowScale >= 1.3 && storeLink)
            icon(c.ImageAdvL3, 5, 217, "GooglePlay",
                 quoted(UWords::GameNames[lang]) + QLatin1Char(' ') + UWords::OnGooglePlay[lang]);
        else
            c.ImageAdvL3->hide();
    }
    icon(c.ImageAdvR1, right, 5, "AdvGiftG", UWords::SupportUs[lang]);
    icon(c.ImageAdvR2, right, 58, "Earth48", QStringLiteral("World Top 10"));
    icon(c.ImageAdvR3, right, 111, "Stats", UWords::Statistics[lang]);
    ShowAccountLamp(c, accountState);
}

void ShowRadioIcon(MainScreenControls& c)
{
    if (!c.ImRadio) return;
    const SharedState& s = c.state;
    if (s.WindowScale < 1.6) {
        c.ImRadio->hide();
        return;
    }
    const TQorCardsButton* b5 = c.Button[5];
    // Centres the 220 wide set between the corner animation and button 6; the height is centred
    // likewise between the bottom of button 5 and the window's lower edge. Dividing by 2.0 keeps
    // the half pixel until the rounding.
    const int left = platform::Round((leftCornerRight(s) + c.Button[6]->x()) / 2.0 - 110);
    const int top = platform::Round((c.window->height() + b5->y() + b5->height()) / 2.0 - 62.5);
    const TRadio& radio = s.Radio;
    const QString lamp = !radio.CanUse   ? QStringLiteral("GRadioB")
                         : radio.Enabled ? QStringLiteral("GRadioG")
                                         : QStringLiteral("GRadioR");
    drawIcon(c, c.ImRadio, QRect(left, top, 220, 125),
             {{{0, 71}, QStringLiteral("GPolkaNw")}, {{37, 6}, QStringLiteral("GRadioA")}, {{37, 6}, lamp}},
             Qor_1_WordsAll::QorInternetRadio[s.Language] + QStringLiteral(": ") + radio.Name);
}
