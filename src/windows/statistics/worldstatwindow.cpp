/*
 * Reads ten usage figures of the game from the statistics service and shows them in one of two
 * looks, and lets the player send a like once. In the picture look the figures stand in labels
 * over a background with an animated icon; in the plain look they stand in a grid under a caption.
 * FormShow lays out the chosen look first, then reads the figures and draws the surface. The rest
 * of the code reaches the values through shownValue and setShownValue, which pick the label or the
 * grid cell. A like that was accepted changes the shown figures, sets GameLiked and saves the
 * options.
 */
#include "windows/statistics/worldstatwindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "look/redrule.h"
#include "online/accountrecords.h"
#include "online/nickrules.h"
#include "online/statclient.h"
#include "online/webclient.h"
#include "records/settingsfile.h"
#include "state/notice.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/statistics/statgrid.h"
#include "words/words.h"

using namespace online;

namespace {

constexpr int IconFrames = 19;
constexpr QPoint IconAt(78, 30);
constexpr int RowHeight = 24;
// Rows are counted from 0; both must agree with the order of FigureNames and of the numbers in
// readFigures.
constexpr int LikesRow = 2, LastLikeRow = 3;
constexpr int PictureNamesLeft = 40, PictureValuesRight = 375;

const WordRow* const FigureNames[TFStat::Figures] = {
    &StatWords::NumberOfStarts, &StatWords::UniqueStarts, &StatWords::Likes,      &StatWords::LastLike,
    &StatWords::GamesWithPC,    &StatWords::CyclesWithPC, &StatWords::PeopleWins, &StatWords::PeopleLosses,
    &StatWords::GamesNet,       &StatWords::GamesOnline};

// The plain look's places by caption style 1..3.
struct StylePlace
{
    int clientHeight, image1Top, image0Height, panelTop, gridTop, label1Top, button2Top, button1Top;
};
// The grid is 249 pixels high and Label1 starts 11 pixels below it in each style: 65 + 249 + 11 =
// 325, 80 + 249 + 11 = 340, 135 + 249 + 11 = 395. A new row or another row height means moving
// everything under the grid here.
constexpr StylePlace StylePlaces[3] = {{460, 5, 48, 55, 65, 325, 380, 420},
                                       {475, 13, 64, 70, 80, 340, 395, 435},
                                       {530, 40, 100, 115, 135, 395, 450, 490}};

// The picture look's row tops: 24 pixels apart, one more for each row after the fifth.
int pictureRowTop(int k)
{
    // Row 4 lies at 161 + 96 = 257, row 5 at 161 + 120 + 1 = 282 and row 9 at 161 + 216 + 5 = 382.
    return 161 + 24 * k + (k >= 5 ? k - 4 : 0);
}

QColor bandOf(int row)
{
    if (row <= 1) return {255, 204, 204};
    if (row <= 3) return {204, 255, 204};
    return {204, 204, 255};
}

// A grey frame reaching 5 pixels left of the cell, the band's gradient to white, navy text: the
// name at the left, the value right-aligned.
void SGDrawCell(const StatGrid& grid, QPainter& canvas, int column, int row, const QRect& cell)
{
    // Only column 0 moves its left edge in by 5, so its frame starts at the cell's edge, while the
    // frame of column 1 starts 5 pixels inside column 0. This relies on StatGrid painting column 0
    // of a row before column 1.
    const int left = cell.left() + (column == 0 ? 5 : 0), right = cell.right() + 1;
    const int top = cell.top(), bottom = cell.bottom() + 1;
    canvas.setPen(Qt::gray);
    canvas.setBrush(Qt::NoBrush);
    // The frame lies on the grid lines around the cell, so neighbouring cells share one line.
    canvas.drawRect(left - 5, top - 1, right - left + 5, bottom - top + 1);
    // Starts one pixel inside the frame just drawn, so as not to cover its left side.
    GradientFill(bandOf(row), Qt::white, left - 4, top, right - 1, bottom, canvas);
    canvas.setPen(QColor(0, 0, 128));
    const QString text = grid.cell(column, row);
    if (column == 0)
        canvas.drawText(QRect(left + 1, top + 5, right - left - 1, bottom - top - 5),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    else
        TextOutRight(text, right - 5, top + 5, canvas);
}

// "#" is the wire's empty text: no like yet.
QString lastLikeText(const QString& nick)
{
    return nick == u"#" ? QString() : nick;
}

QLabel* plainLabel(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Whatever the service sends is shown as it stands, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

TFStat::TFStat(SharedState& state, const AccountData& account, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_account(account)
{
    setObjectName(QStringLiteral("FStat"));
    // The labels for the picture look and the grid for the plain look are both made here; FormShow
    // shows one set and hides the other. The places given now are provisional, as the look
    // routines move the widgets.
    for (int k = 0; k < Figures; ++k) {
        const QString number = QString::number((k + 1) % 10);
        NameLabels[std::size_t(k)] =
            plainLabel(this, QStringLiteral("Label%11").arg(number), Qt::AlignLeft | Qt::AlignVCenter);
        NameLabels[std::size_t(k)]->setGeometry(15, 65 + 20 * k, 250, 20);
        ValueLabels[std::size_t(k)] =
            plainLabel(this, QStringLiteral("Label%12").arg(number), Qt::AlignRight | Qt::AlignVCenter);
        ValueLabels[std::size_t(k)]->setGeometry(260, 65 + 20 * k, 145, 20);
    }
    Label1 = plainLabel(this, QStringLiteral("Label1"), Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setGeometry(50, 442, 320, 50);
    SG =
        new StatGrid(this, Figures, RowHeight, [this](QPainter& canvas, int column, int row, const QRect& r) {
            SGDrawCell(*SG, canvas, column, row, r);
        });
    SG->setObjectName(QStringLiteral("SG"));
    SG->setColumnWidths(248, 148);
    SG->place(QRect(10, 65, 248 + 1 + 148, Figures * (RowHeight + 1) - 1));
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place(QRect(5, 5, 48, 48));
    Image0 = new PictureBox(this);
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->place(QRect(55, 5, 320, 48));
    Panel1 = NewRedRule(this, QStringLiteral("Panel1"), {5, 55, 410, 6});
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGrayDis(true);
    Button2->setGeometry(10, 520, 400, 30);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGrayDis(true);
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(10, 560, 400, 30);
    connect(Button1, &QPushButton::clicked, this, &TFStat::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFStat::Button2Click);
    Timer48 = new QTimer(this);
    // Ten steps a second for the icon; the timer stays idle until FormShow starts it.
    Timer48->setInterval(100);
    connect(Timer48, &QTimer::timeout, this, &TFStat::Timer48Timer);
    FormCreate();
}

void TFStat::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormStat"));
    m_icons = GraphicsPng(QStringLiteral("GIcon48Stat"));
}

void TFStat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A restore by the window system must not start another request to the service.
    if (!event->spontaneous()) FormShow();
}

void TFStat::FormShow()
{
    const int language = m_state.Language;
    setWindowTitle(UWords::Statistics[language]);
    // The look comes first: it sets the window's size, which drawSurface uses, and clears the old
    // values, which readFigures may leave blank.
    if (PictureLook(m_state))
        showPictureLook();
    else
        showPlainLook();
    Label1->setText(StatWords::MaintainedSinceVersion[language]);
    const QFont note = DialogFont(m_state, QStringLiteral("decor"), 22, false);
    Label1->setFont(FittedFont(note, note.pixelSize(), Label1->text(), Label1->size(), true));
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    Button2->setText(StatWords::ILikeThisGame[language]);
    for (TQorCardsButton* b : {Button1, Button2})
        ApplyDialogButton(m_state, b, Qt::white);
    // The names must be in the labels before readFigures, because in the picture look it ends by
    // fitting their common font to these texts.
    for (int k = 0; k < Figures; ++k)
        NameLabels[std::size_t(k)]->setText((*FigureNames[k])[language] + QLatin1Char(':'));
    readFigures();
    // A like given earlier, remembered in GameLiked, keeps the button disabled.
    Button2->setEnabled(!m_state.GameLiked);
    // Drawn after the look has fixed the window's size and before the timer starts stepping the
    // icon on this surface.
    drawSurface();
    Timer48->start();
    PlaceDialog(*this);
}

void TFStat::showPlainLook()
{
    const int language = m_state.Language;
    // The clamp keeps any stored value usable as an index: 0 becomes 1 and 7 becomes 3.
    int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    // Without its picture the first caption style gives way to the second, for the whole program.
    if (style == 1 && GraphicsPng(QStringLiteral("WorldStats")).isNull()) {
        noticeMissingFile(language, QLatin1String(cards::GraphicsLibrary));
        DropPictureLook(m_state);
        style = 2;
    }
    const StylePlace& s = StylePlaces[style - 1];
    PaintFormColour(this, false);
    setFixedSize(ClientWidth, s.clientHeight);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image0),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(SG)})
        w->show();
    for (int k = 0; k < Figures; ++k) {
        NameLabels[std::size_t(k)]->hide();
        ValueLabels[std::size_t(k)]->hide();
    }
    setTextColour(Label1, Qt::red);
    Image1->place(QRect(5, s.image1Top, 48, 48));
    Image0->place(QRect(55, 5, 320, s.image0Height));
    Panel1->move(5, s.panelTop);
    SG->move(10, s.gridTop);
    Label1->move(50, s.label1Top);
    Button2->move(10, s.button2Top);
    Button1->move(10, s.button1Top);
    // Called with the style that was settled on above, and after Image0 has the height that this
    // style needs.
    drawPlainCaption(style);
    SG->setFont(DialogFont(m_state, QStringLiteral("decor"), 18, false));
    for (int k = 0; k < Figures; ++k) {
        SG->setCell(0, k, (*FigureNames[k])[language] + QLatin1Char(':'));
        // Values are blank until they are read, so a failed reading leaves empty cells and not
        // zeros.
        SG->setCell(1, k, QString());
    }
}

void TFStat::drawPlainCaption(int style)
{
    const QColor face = palette().color(QPalette::Button);
    QImage& caption = Image0->canvas();
    caption.fill(face);
    QPainter p(&caption);
    if (style == 1) {
        p.drawImage(0, 0, GraphicsPng(QStringLiteral("WorldStats")));
    } else if (style == 2) {
        p.drawImage(10, 0, OwnPng(QStringLiteral("GCap300")));
        const QString title = StatWords::WorldStats[m_state.Language];
        const QFont serif = DialogFont(m_state, QStringLiteral("serif"), 40, true);
        // The title is fitted to 280 pixels and centred between 10 and 310, which leaves 10 free
        // at each end of the 300.
        p.setFont(FittedFont(serif, serif.pixelSize(), title, QSize(280, 44), false));
        TextOutShadow(title, 10, 310, 10, p, Qt::yellow, 'c');
    } else {
        const QImage ribbon = OwnPng(QStringLiteral("GLenta360x100"));
        if (!ribbon.isNull()) p.drawImage(QRect(0, 0, 320, 100), ribbon);
        // The negative top cuts the first 17 pixel rows off the picture.
        p.drawImage(10, -17, GraphicsPng(QStringLiteral("GFormStatL")));
    }
    p.end();
    Image0->refresh();
    Image1->canvas().fill(face);
    // The plain look shows the first frame only; Timer48Timer does nothing in this look.
    QPainter(&Image1->canvas()).drawImage(0, 0, StripFrame(m_icons, 1, 48));
    Image1->refresh();
}

void TFStat::showPictureLook()
{
    PaintFormColour(this, true);
    setFixedSize(ClientWidth, ClientHeight);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image0),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(SG)})
        w->hide();
    const QColor text = SkinButtonFontColor(m_state);
    setTextColour(Label1, text);
    Label1->move(50, 442);
    Button2->move(10, 520);
    Button1->move(10, 560);
    const QFont figures = DialogFont(m_state, QStringLiteral("decor"), 18, false);
    for (int k = 0; k < Figures; ++k) {
        QLabel* name = NameLabels[std::size_t(k)];
        QLabel* value = ValueLabels[std::size_t(k)];
        name->setGeometry(PictureNamesLeft, pictureRowTop(k), 190, 24);
        // The label spans 230 to 375, and with right alignment the values all end at x = 375.
        value->setGeometry(230, pictureRowTop(k), PictureValuesRight - 230, 24);
        for (QLabel* l : {name, value}) {
            l->setFont(figures);
            setTextColour(l, text);
            l->setText(QString());
            // Each label is shown with its text cleared, so without an answer from the service it
            // stays empty.
            l->show();
        }
    }
}

// The shown text is the only copy of a figure that the window keeps; Button2Click reads the likes
// back from here.
QString TFStat::shownValue(int k) const
{
    return PictureLook(m_state) ? ValueLabels[std::size_t(k)]->text() : SG->cell(1, k);
}

void TFStat::setShownValue(int k, const QString& text)
{
    if (PictureLook(m_state)) {
        QLabel* value = ValueLabels[std::size_t(k)];
        const QFont base = DialogFont(m_state, QStringLiteral("decor"), 18, false);
        // Fitting starts from the full size each time, so a short text following a long one is
        // large again.
        value->setFont(FittedFont(base, base.pixelSize(), text, value->size(), false));
        value->setText(text);
    } else {
        // Only stores the text; the caller must call redraw() on the grid once all the values are
        // set.
        SG->setCell(1, k, text);
    }
}

void TFStat::readFigures()
{
    StatReadResult r;
    {
        // The inner block ends the busy cursor before the result is shown.
        const ScreenCursorScope busy(m_state, CursorKind::Busy);
        r = StatRead(sharedWebClient(), m_state.StatisticsUrl, m_state.GameCode);
    }
    if (!r.ok) {
        // The message goes in place of the first figure and the other rows remain blank.
        setShownValue(0, AccountWords::NoConnect[m_state.Language]);
    } else {
        const TQorStat& s = r.stat;
        // The 0 in fourth place only holds the position of the last-like row, which shows the text
        // Stat4 instead of a number.
        const std::int32_t numbers[Figures] = {s.Stat1,    s.Stat2,    s.Stat3,    0,          s.StatX[0],
                                               s.StatX[1], s.StatX[2], s.StatX[3], s.StatX[4], s.StatX[5]};
        for (int k = 0; k < Figures; ++k)
            setShownValue(k, k == LastLikeRow ? lastLikeText(s.Stat4) : QString::number(numbers[k]));
    }
    if (PictureLook(m_state))
        fitPictureNames();
    else
        SG->redraw();
}

void TFStat::fitPictureNames()
{
    // The names share one font, small enough for the longest to end before the widest value.
    int widestValue = 0;
    for (const QLabel* value : ValueLabels)
        widestValue = std::max(widestValue, QFontMetrics(value->font()).horizontalAdvance(value->text()));
    // The names end 10 pixels before the widest value. With a value 60 wide, 265 would be free and
    // the cap gives 250; with one 120 wide the names get 205 and end at 245, while that value
    // starts at 255.
    const int room = std::min(250, PictureValuesRight - PictureNamesLeft - widestValue - 10);
    QFont font = DialogFont(m_state, QStringLiteral("decor"), 18, false);
    // Each fit starts from the font left by the name before, so the last result suits all the
    // names.
    for (const QLabel* name : NameLabels)
        font = FittedFont(font, font.pixelSize(), name->text(), QSize(room, 24), false);
    for (QLabel* name : NameLabels) {
        name->setFont(font);
        name->resize(room, 24);
    }
}

// Returns true when there is a nick to send. Only the nick "Incognito" brings up the question;
// cancelling it returns false and leaves the state as it was.
bool TFStat::askNick()
{
    if (m_state.Nick != u"Incognito") return true;
    const QString word = AccountWords::Nick[m_state.Language];
    QString text = m_state.Nick;
    for (;;) {
        QInputDialog box(this);
        box.setObjectName(QStringLiteral("NickBox"));
        box.setWindowTitle(word);
        box.setLabelText(word);
        box.setTextValue(text);
        if (box.exec() != QDialog::Accepted) return false;
        // The typed text is kept for the next round, so a refused nick can be corrected rather
        // than typed again.
        text = box.textValue();
        if (CheckNickText(text, 1) != 1) break;
    }
    // Cut to the greatest length after the check. The nick is set in the state even if sending the
    // like then fails, and is then not asked for again while it stays.
    m_state.Nick = text.left(NickMaxLength);
    return true;
}

void TFStat::Button2Click()
{
    if (m_state.TouchEffectButtons) ui::uiServices().TouchEffect(Button2);
    if (!askNick()) return;
    bool liked = false;
    {
        const ScreenCursorScope busy(m_state, CursorKind::Busy);
        liked = StatSendLike(sharedWebClient(), m_state.StatisticsUrl, m_state.GameCode, 1, m_state.Nick,
                             ownPasswordFor(m_account, m_state.Nick));
    }
    // Nothing has changed on screen when sending fails, and the button stays enabled for another
    // try.
    if (!liked) return;
    Button2->setEnabled(false);
    // A likes figure that was never read (no connection) stays as it is shown.
    bool isNumber = false;
    const int likes = shownValue(LikesRow).toInt(&isNumber);
    // The new count is worked out here, not read again: a shown "41" becomes "42". An empty text
    // is not a number and is left alone.
    if (isNumber) setShownValue(LikesRow, QString::number(likes + 1));
    setShownValue(LastLikeRow, m_state.Nick);
    // A longer count or nick can widen the values, so the names are fitted again; the grid needs a
    // redraw to show its new cells.
    if (PictureLook(m_state))
        fitPictureNames();
    else
        SG->redraw();
    // Set and saved only after the service took the like, so the button is disabled at the next
    // opening as well.
    m_state.GameLiked = true;
    SaveOptions(m_state);
}

void TFStat::Button1Click()
{
    if (m_state.TouchEffectButtons) ui::uiServices().TouchEffect(Button1);
    close();
}

void TFStat::Timer48Timer()
{
    // The icon moves only on the picture look's surface; without a strip or a surface there is
    // nothing to step.
    if (!PictureLook(m_state) || m_icons.isNull() || m_surface.isNull()) return;
    StepIconFrame(m_surface, IconAt, m_icons, m_background, IconFrames, m_iconFrame);
    // Only the icon's 48 by 48 square is repainted, not the whole window.
    update(QRect(IconAt, QSize(48, 48)));
}

void TFStat::drawSurface()
{
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    // In the plain look the surface is just the window colour, as the child widgets draw the rest.
    if (!PictureLook(m_state)) return;
    QPainter p(&m_surface);
    p.drawImage(0, 0, m_background);
    // Frames are numbered from 1, hence the lower bound. The current frame is drawn, so a surface
    // made again goes on where the icon stood.
    p.drawImage(IconAt, StripFrame(m_icons, std::max(m_iconFrame, 1), 48));
}

void TFStat::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

void TFStat::closeEvent(QCloseEvent* event)
{
    // Stopped before the base class handles the closing, so no more icon steps follow.
    Timer48->stop();
    QDialog::closeEvent(event);
}

void ShowGlobalStatistics(QWidget* parent, SharedState& state, const AccountData& account)
{
    // The window lives on the stack until exec() returns, so it must never be given the
    // delete-on-close attribute.
    TFStat form(state, account, parent);
    form.exec();
}
