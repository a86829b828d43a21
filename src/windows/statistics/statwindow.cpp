/*
 * Shows fourteen rows of game statistics, either from the local file or from the web service, and
 * lets one button switch between the two. The constructor builds the widgets and loads the
 * background; the first show sets fonts and row names, draws the background surface and calls
 * StatFill. StatFill gets nine figures from the source that StatGlobalView selects, has
 * StatSummary derive the other five rows, and redraws the grid, the heading and the switch
 * button's text. The switch button only flips StatGlobalView and calls StatFill again.
 */
#include "windows/statistics/statwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/dealstatclient.h"
#include "online/webclient.h"
#include "platform/numeric.h"
#include "records/statfile.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/statistics/statgrid.h"
#include "words/words.h"

std::uint8_t StatGlobalView = 0;

namespace {

constexpr int RowHeight = 24;
constexpr QRect HeadingAt(10, 6, 400, 52);
constexpr QPoint GridAt(10, 62);

// The order must match the column built by StatSummary: nine figures in rows 0 to 8, total games
// in row 9, total score in row 10 and the three shares in rows 11 to 13.
const WordRow* const RowNames[TFormStat::Rows] = {
    &StatWords::PlayedWEWin,  &StatWords::PlayedWELoss, &StatWords::PlayedWERounds, &StatWords::PlayedNWin,
    &StatWords::PlayedNLoss,  &StatWords::PlayedNGames, &StatWords::PlayedSWin,     &StatWords::PlayedSLoss,
    &StatWords::PlayedSGames, &StatWords::TotalGames,   &StatWords::TotalScore,     &StatWords::GamesOfWE,
    &StatWords::GamesOfN,     &StatWords::GamesOfS};

// The band colour at the top of a cell's gradient, by row.
QColor bandOf(int row)
{
    if (row <= 2) return {0xC8, 0xFF, 0xC8};
    if (row <= 5) return {0xC8, 0xC8, 0xFF};
    if (row <= 8) return {0xFF, 0xC8, 0xFF};
    return {0xFF, 0xC8, 0xC8};
}

// A grey frame, the gradient from the band to white, the text 5 pixels below the top: in column 0
// 3 pixels in, in column 1 centred.
void SGDrawCell(const StatGrid& grid, QPainter& canvas, int column, int row, const QRect& r)
{
    // The gradient goes first because it fills the whole cell and would cover the frame. QRect's
    // right() and bottom() are the last pixels inside, hence the + 1 for the outer edges.
    GradientFill(bandOf(row), Qt::white, r.left(), r.top(), r.right() + 1, r.bottom() + 1, canvas);
    canvas.setPen(Qt::gray);
    canvas.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // by one to keep the frame inside the cell.
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
    canvas.setPen(Qt::black);
    const QString text = grid.cell(column, row);
    if (column == 0)
        canvas.drawText(QRect(r.left() + 3, r.top() + 5, r.width() - 3, r.height() - 5),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    else
        TextOutCenter(text, r.left(), r.right() + 1, r.top() + 5, canvas);
}

// The share of one group's balance in the sum of the balances, with the balance's sign.
QString shareText(int gained, int lost, double whole)
{
    // Widened before subtracting, so that two large int counters can't overflow. The caller must
    // pass a whole above zero.
    const long long balance = static_cast<long long>(gained) - lost;
    QString text =
        QString::number(platform::roundHalfEven(double(balance < 0 ? -balance : balance) * 100 / whole)) +
        QLatin1Char('%');
    // The percentage is taken from the absolute balance and the sign follows as text: 6 of 10
    // gives "60% +", -2 of 10 gives "20% -", and an even balance gives "0%" with no sign.
    if (gained > lost) text += QStringLiteral(" +");
    if (gained < lost) text += QStringLiteral(" -");
    return text;
}

} // namespace

// The input is three groups of three: gained, lost and games. For 10, 4, 12, 3, 5, 8, 0, 2, 2 the
// games add up to 22, the balances are 6, -2 and -2, the total score is 2, and the shares of 6 + 2
// + 2 = 10 are "60% +", "20% -" and "20% -".
QStringList StatSummary(const std::array<int, 9>& f)
{
    QStringList column;
    for (int v : f)
        column << QString::number(v);
    column << QString::number(static_cast<long long>(f[2]) + f[5] + f[8]);
    const long long b1 = static_cast<long long>(f[0]) - f[1], b2 = static_cast<long long>(f[3]) - f[4],
                    b3 = static_cast<long long>(f[6]) - f[7];
    const long long total = b1 + b2 + b3;
    column << QString::number(total);
    // A zero total shows 0% for each group, also when balances cancel out, as 5, -5 and 0 do.
    // Beyond this branch at least one balance differs from zero, so the divisor below is never
    // zero.
    if (total == 0) {
        column << QStringLiteral("0%") << QStringLiteral("0%") << QStringLiteral("0%");
        return column;
    }
    // The absolute balances are summed, not the signed ones, so the shares add up to about 100%
    // even when one group won and another lost.
    const double whole = double(std::llabs(b1) + std::llabs(b2) + std::llabs(b3));
    column << shareText(f[0], f[1], whole) << shareText(f[3], f[4], whole) << shareText(f[6], f[7], whole);
    return column;
}

TFormStat::TFormStat(const SharedState& state, const ServiceSettings& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("FormStat"));
    // ShowStatistics keeps the window on the stack, so it must not delete itself on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(ClientWidth, ClientHeight);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place(HeadingAt);
    // SG is still null while this lambda is being made; it is read only when a cell is painted,
    // and the first redraw() comes from StatFill, after construction.
    SG = new StatGrid(this, Rows, RowHeight, [this](QPainter& canvas, int column, int row, const QRect& r) {
        SGDrawCell(*SG, canvas, column, row, r);
    });
    SG->setObjectName(QStringLiteral("SG"));
    SG->setColumnWidths(279, 117);
    // The size counts the line between the columns and the lines between the rows: 397 by 14 * 25
    // - 1 = 349 pixels. The grid thus ends at y = 411, just above the label at 417, and another
    // row would need the widgets below moved.
    SG->place(QRect(GridAt, QSize(279 + 1 + 117, Rows * (RowHeight + 1) - 1)));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(10, 417, 400, 24);
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(10, 446, 400, 30);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(10, 481, 400, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormStat::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormStat::Button2Click);
    FormCreate();
}

void TFormStat::FormCreate()
{
    // A picture that fails to load leaves m_background null, which pictureLook() turns into the
    // plain look for this window alone.
    LoadJpegFromLib(QStringLiteral("GFormLStat"), QString(), m_background);
}

bool TFormStat::pictureLook() const
{
    return PictureLook(m_state) && !m_background.isNull();
}

void TFormStat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show made by the program fills the window; a restore by the window system would
    // otherwise read the file or call the service again.
    if (!event->spontaneous()) FormShow();
}

void TFormStat::FormShow()
{
    const int language = m_state.Language;
    const bool pictures = pictureLook();
    // The form's colours are set before drawSurface and drawHeading, which both take their plain
    // fill from the palette.
    PaintFormColour(this, pictures);
    setWindowTitle(UWords::Statistics[language]);
    for (TQorCardsButton* b : {Button1, Button2})
        ApplyDialogButton(m_state, b, Qt::white);
    SG->setFont(DialogFont(m_state, QStringLiteral("serif"), 16, false));
    for (int row = 0; row < Rows; ++row)
        SG->setCell(0, row, (*RowNames[row])[language]);
    Label1->setText(StatWords::GlobalSinceVersion[language]);
    const QFont labelFont = DialogFont(m_state, QStringLiteral("serif"), 16, true);
    Label1->setFont(FittedFont(labelFont, labelFont.pixelSize(), Label1->text(), Label1->size(), false));
    QPalette labelColours = Label1->palette();
    labelColours.setColor(QPalette::WindowText, pictures ? SkinButtonFontColor(m_state) : QColor(Qt::red));
    Label1->setPalette(labelColours);
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    // The window has a fixed size, so the surface is made once per show, and before the first
    // paint event needs it.
    drawSurface();
    StatFill();
    PlaceDialog(*this);
}

void TFormStat::StatFill()
{
    const int language = m_state.Language;
    // Starts at zero, and stays so when the service gives no answer.
    std::array<int, 9> figures{};
    bool noConnect = false;
    if (StatGlobalView == 0) {
        const records::StatFileContent file = records::readStatFile(records::statFilePath());
        for (int line = 1; line <= 9; ++line)
            figures[std::size_t(line - 1)] = file.counters[line];
    } else {
        // The busy cursor lasts as long as this block, that is, for the request.
        const ScreenCursorScope busy(m_state, CursorKind::Busy);
        const online::DealStatResult r =
            online::StatGetGlobal(online::sharedWebClient(), m_services.DealStatisticsUrl, m_state.GameCode);
        noConnect = !r.ok;
        if (r.ok) std::copy_n(r.counters.begin(), figures.size(), figures.begin());
    }
    const QStringList column = StatSummary(figures);
    for (int row = 0; row < Rows; ++row)
        SG->setCell(1, row, column[row]);
    // Without a connection the message takes the place of the first figure, while the rows below
    // show the zeros and 0% worked out from the empty figures. It must come after the loop, which
    // writes that cell too.
    if (noConnect) SG->setCell(1, 0, AccountWords::NoConnect[language]);
    SG->redraw();
    drawHeading();
    const QString other = StatGlobalView == 0 ? StatWords::ShowGlobalStatistics[language]
                                              : StatWords::ShowLocalStatistics[language];
    Button2->setText(other);
    Button2->setFont(FittedFont(Button2->font(), Button2->font().pixelSize(), other,
                                Button2->size() - QSize(16, 4), false));
    Button2->update();
}

void TFormStat::drawHeading()
{
    const int language = m_state.Language;
    const bool pictures = pictureLook();
    QImage& canvas = Image1->canvas();
    QPainter p(&canvas);
    if (pictures)
        p.drawImage(QPoint(0, 0), m_background, HeadingAt);
    else
        p.fillRect(canvas.rect(), palette().color(QPalette::Button));
    const QString heading =
        StatGlobalView == 0 ? StatWords::LocalStatistics[language] : StatWords::GlobalStatistics[language];
    const QFont large = DialogFont(m_state, QStringLiteral("decor"), 32, true);
    // The margin leaves 388 by 46 pixels of the 400 by 52 canvas for the text and its shadow.
    const QFont font = FittedFont(large, large.pixelSize(), heading, canvas.size() - QSize(12, 6), false);
    p.setFont(font);
    const int top = (canvas.height() - QFontMetrics(font).height()) / 2;
    TextOutShadow(heading, 0, canvas.width(), top, p, pictures ? QColor(Qt::yellow) : QColor(Qt::red), 'c');
    // The painter is closed before the box is refreshed, so the picture is complete when shown.
    p.end();
    Image1->refresh();
}

void TFormStat::drawSurface()
{
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Window));
    // The temporary painter ends with this statement and so releases the surface at once.
    if (pictureLook()) QPainter(&m_surface).drawImage(0, 0, m_background);
}

void TFormStat::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

void TFormStat::Button1Click()
{
    if (m_state.TouchEffectButtons) online::ui::uiServices().TouchEffect(Button1);
    // Closing a visible dialog ends its exec(), which lets ShowStatistics return.
    close();
}

void TFormStat::Button2Click()
{
    if (m_state.TouchEffectButtons) online::ui::uiServices().TouchEffect(Button2);
    // The new view stays chosen even if the service then can't be reached; the button offers the
    // way back to the local figures.
    StatGlobalView = StatGlobalView == 0 ? 1 : 0;
    StatFill();
}

void ShowStatistics(QWidget* parent, const SharedState& state, const ServiceSettings& services)
{
    TFormStat form(state, services, parent);
    form.exec();
}
