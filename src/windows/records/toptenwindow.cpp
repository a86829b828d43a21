/*
 * Draws a ten-place score table over a scroll picture and shows it in a modal window with two
 * animated pictures and one button. A show that the program itself asked for runs FormShow for the
 * colours, fonts and button, then FormActivate, which draws the table, loads the animations and
 * places the window. The club file is read again at each drawing, so no scores are held between
 * openings. The button and the window's own closing both end in reject(), which lets go of the
 * animations before the dialog ends.
 */
#include "windows/records/toptenwindow.h"

#include <QPainter>
#include <QShowEvent>

#include "extras/extrassettings.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/cp1251.h"
#include "platform/textfile.h"
#include "records/clubfile.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "words/words.h"

namespace {

constexpr int Places = 10;
constexpr int FirstPlaceLine = 6;
const QColor Maroon(128, 0, 0), Navy(0, 0, 128);

// The scroll behind the list; a plain parchment when the picture is missing.
void drawScroll(QImage& canvas)
{
    // This painter ends with the function, before DrawTopTen opens its own on the same image; Qt
    // allows only one active painter on an image at a time.
    QPainter p(&canvas);
    const QImage scroll = OwnPng(QStringLiteral("GSvitok"));
    if (!scroll.isNull()) {
        // The stretch ignores the picture's proportions and covers the whole canvas; the fixed
        // text places in DrawTopTen count on that.
        p.drawImage(canvas.rect(),
                    scroll.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    p.fillRect(canvas.rect(), QColor(245, 232, 196));
    p.setPen(QPen(QColor(150, 110, 60), 3));
    p.drawRect(canvas.rect().adjusted(1, 1, -2, -2));
}

} // namespace

QList<TopTenPlace> ReadTopTen(const QString& clubFile)
{
    // All ten places exist from the start, so a caller may index 0 to 9 even when the file can't
    // be read or ends early.
    QList<TopTenPlace> places(Places);
    const std::optional<QList<QByteArray>> lines = records::readTextLines(clubFile);
    if (!lines) return places;
    for (int p = 0; p < Places; ++p) {
        // The list counts from 0: place 1 (p = 0) is index 5, the sixth line, and place 10 is
        // index 14.
        const int line = FirstPlaceLine - 1 + p;
        if (line >= lines->size()) break;
        // mid() past the end gives an empty array, so a line of 12 bytes yields a 12-byte name and
        // an empty score. The cut is made on raw bytes, before decoding, because the columns are
        // counted in single-byte characters.
        places[p].name = (*lines)[line].mid(0, 20);
        places[p].score = (*lines)[line].mid(20, 6);
    }
    return places;
}

TFormTopTen::TFormTopTen(const SharedState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state)
{
    setObjectName(QStringLiteral("FormTopTen"));
    // QDialog::exec() honours this flag by deleting the dialog just before it returns, which is
    // why ShowTopTen has no delete.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place({5, 5, 450, 570});
    RxGIFAn1 = new GifSign(this);
    RxGIFAn1->setObjectName(QStringLiteral("RxGIFAn1"));
    RxGIFAn1->setGeometry(50, 575, 240, 120);
    RxGIFAn2 = new GifSign(this);
    RxGIFAn2->setObjectName(QStringLiteral("RxGIFAn2"));
    RxGIFAn2->setGeometry(340, 565, 60, 75);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(310, 648, 120, 45);
    connect(Button1, &QPushButton::clicked, this, &TFormTopTen::Button1Click);
}

void TFormTopTen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; the set-up must not run again for them.
    if (event->spontaneous()) return;
    FormShow();
    FormActivate();
}

void TFormTopTen::FormShow()
{
    PaintFormColour(this, PictureLook(m_state));
    setFont(DialogFont(m_state, QStringLiteral("serif"), 24, false));
    ApplyDialogButton(m_state, Button1, Qt::white);
    Button1->setFont(DialogFont(m_state, QStringLiteral("serif"), 24, true));
    Button1->setText(Qor_1_WordsAll::Ok[m_state.Language]);
}

void TFormTopTen::FormActivate()
{
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    DrawTopTen();
    setWindowTitle(UWords::TopTen[m_state.Language]);
    RxGIFAn1->loadGif(QStringLiteral("GTopTen"));
    RxGIFAn2->loadGif(m_state.NetworkMode ? QStringLiteral("GClubG") : QStringLiteral("GClubF"));
    for (GifSign* gif : {RxGIFAn1, RxGIFAn2})
        gif->setAnimated(m_state.GifAnimationOn);
    PlaceDialog(*this);
}

void TFormTopTen::DrawTopTen()
{
    const SharedState& s = m_state;
    const int l = s.Language;
    QImage& canvas = Image1->canvas();
    canvas.fill(palette().color(QPalette::Window));
    drawScroll(canvas);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = DialogFont(m_state, QStringLiteral("serif"), 20, true);
    // Measured with the bold font and then used as the height of every text box and clip below,
    // also after the bold is switched off.
    const int line = QFontMetrics(font).height();
    // 2. The title, not translated.
    p.setFont(font);
    p.setPen(Maroon);
    const QString title =
        s.NetworkMode ? QStringLiteral("WINDOWS. NET GAMES") : QStringLiteral("WINDOWS. LOCAL GAMES WITH PC");
    // The title is fitted to 400 pixels but centred in the full 450, so it keeps about 25 pixels
    // clear on either side.
    p.setFont(FittedFont(font, font.pixelSize(), title, {400, line}, false));
    p.drawText(QRect(0, 85, 450, line), Qt::AlignHCenter | Qt::AlignTop, title);
    // 3. The heads.
    font.setBold(false);
    p.setFont(FittedFont(font, font.pixelSize(), UWords::TopTen[l], {160, line}, false));
    p.drawText(QRect(70, 120, 160, line), Qt::AlignHCenter | Qt::AlignTop, UWords::TopTen[l]);
    p.setFont(FittedFont(font, font.pixelSize(), UWords::ScoreHead[l], {150, line}, false));
    p.drawText(QRect(250, 120, 150, line), Qt::AlignHCenter | Qt::AlignTop, UWords::ScoreHead[l]);
    // 4. The places, names and scores as they stand; a long name stops short of its score.
    p.setFont(font);
    const QList<TopTenPlace> places = ReadTopTen(clubFilePath(m_state));
    const QFontMetrics metrics(font);
    for (int place = 1; place <= Places; ++place) {
        // Rows are 33 pixels apart: place 1 starts at y = 183, place 10 at y = 480.
        const int y = 150 + 33 * place;
        p.setPen(place <= 3 ? QColor(Qt::red) : Navy);
        // The place numbers end in one column, so that "10." keeps clear of its name.
        const QString number = QStringLiteral("%1.").arg(place);
        // A number 18 pixels wide starts at 70 and ends at 88; one 30 wide starts at 62 and ends
        // at 92, still 3 pixels before the names at 95.
        p.drawText(std::min(70, 92 - metrics.horizontalAdvance(number)), y + metrics.ascent(), number);
        const QString score = platform::fromCp1251(places[place - 1].score);
        // Scores are right-aligned by hand to end at x = 380, and the left edge found here also
        // limits the name.
        const int scoreLeft = 380 - metrics.horizontalAdvance(score);
        p.drawText(scoreLeft, y + metrics.ascent(), score);
        p.save();
        // With a score 60 pixels wide, scoreLeft is 320 and the clip runs from 95 for 219 pixels,
        // ending 6 short of the score. The lower bound of 0 keeps the width from going negative
        // beside a very wide score.
        p.setClipRect(QRect(95, y, std::max(0, scoreLeft - 95 - 6), line));
        p.drawText(95, y + metrics.ascent(), platform::fromCp1251(places[place - 1].name));
        p.restore();
    }
    p.end();
    Image1->refresh();
}

void TFormTopTen::Button1Click()
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Button1);
    reject();
}

void TFormTopTen::reject()
{
    // Esc and the title bar's close button reach this override through QDialog as well, so the
    // animations are cleared however the user closes the window.
    for (GifSign* gif : {RxGIFAn1, RxGIFAn2})
        gif->clearGif();
    QDialog::reject();
}

void ShowTopTen(QWidget* parent, const SharedState& state)
{
    auto* window = new TFormTopTen(state, parent);
    // The window is already deleted when exec() returns, so the pointer must not be used after
    // this.
    window->exec();
}
