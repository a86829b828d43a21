/*
 * Shows the history of games in a modal window, with the files on the left and the games of the
 * chosen file in a grid on the right. ShowHistory marks the state as a first show, and the show
 * event then applies the look, lists the files and reads one of them; a later choice in the list
 * reads another. Listing has to come before reading, because it settles which file number is
 * chosen. That number and the last row live in the caller's HistoryWindowState, so they outlast
 * the window.
 */
#include "windows/records/historywindow.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include "extras/extrassettings.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/cp1251.h"
#include "state/state.h"
#include "view/gifsign.h"
#include "words/words.h"

namespace {

// Least widths in pixels, except for the player's column, which fitColumns lets shrink to its
// texts and grow into the spare room.
constexpr int DesignWidths[TFHistory::Columns] = {45, 65, 210, 45, 55, 55, 80};
constexpr int PlayerColumn = 2;
constexpr int ListWidth = 180, ListWidthWithBar = 193;
// The number of files up to which the list keeps its narrow width.
constexpr int RowsWithoutBar = 16;
// The picture look's dark colour of the grid head.
const QColor DarkHead(60, 15, 90);

// The vertical places that differ between the header styles, in pixels from the top of the client
// area.
struct Layout
{
    // In each layout the list comes out 270 high and the grid 390, so the taller headers just push
    // them down and lengthen the window.
    int rule, top, animation, button, clientHeight;
};
// By header style 1..3; the picture look takes the design's places (style 3's).
constexpr Layout Layouts[] = {{60, 75, 355, 435, 475}, {75, 90, 370, 450, 490}, {121, 130, 410, 490, 530}};

// The row's colour by its kind.
QColor kindColour(const QString& kind, const QPalette& palette)
{
    // The words compared are those made by kindWord, so the two functions must change together.
    // Any other text, an empty one included, takes the palette's own text colour.
    if (kind == QLatin1String("Net")) return QColor(0, 128, 0);
    if (kind == QLatin1String("Account")) return Qt::red;
    if (kind == QLatin1String("Tourney")) return Qt::blue;
    return palette.color(QPalette::WindowText);
}

QString kindWord(char mark)
{
    // The words are also the key to the row's colour and are therefore not translated. An unknown
    // mark counts as a local game.
    switch (mark) {
    case 'N':
        return QStringLiteral("Net");
    case 'A':
        return QStringLiteral("Account");
    case 'T':
        return QStringLiteral("Tourney");
    default:
        return QStringLiteral("Local");
    }
}

// The cells: the current row marked when there is more than one row, each row in the colour of
// its kind, the player left-aligned and the rest centred.
class HistoryCells : public QStyledItemDelegate
{
  public:
    // The grid is the delegate's parent and so deletes it. The settings are held by reference and
    // are read afresh at each painting.
    HistoryCells(const SharedState& state, QTableWidget* grid)
        : QStyledItemDelegate(grid), m_state(state), m_grid(grid)
    {
    }

    // Paints the cell entirely by itself, without the base class, so no selection or focus frame
    // of the style appears.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool pictures = PictureLook(m_state);
        // A single row is left unmarked, which also covers the blank row shown when there is
        // nothing to read.
        const bool current = index.row() == m_grid->currentRow() && m_grid->rowCount() > 1;
        QColor back = pictures ? QColor(0xE3, 0xB9, 0xFF) : m_grid->palette().color(QPalette::Base);
        if (current) back = pictures ? QColor(0xFF, 0xFF, 0xB4) : QColor(0xFF, 0xCC, 0xCC);
        p->fillRect(option.rect, back);
        // The kind is read back from the text of the row's last cell. A blank row has no item
        // there, and its kind is then empty.
        const QString kind = m_grid->item(index.row(), TFHistory::Columns - 1)
                                 ? m_grid->item(index.row(), TFHistory::Columns - 1)->text()
                                 : QString();
        p->setPen(kindColour(kind, m_grid->palette()));
        p->setFont(option.font);
        const QRect text = option.rect.adjusted(2, 0, -2, 0);
        p->drawText(text,
                    (index.column() == PlayerColumn ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                    index.data().toString());
    }

  private:
    const SharedState& m_state;
    QTableWidget* m_grid;
};

} // namespace

TFHistory::TFHistory(SharedState& state, RecordsState& records, HistoryWindowState& kept, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_records(records), m_kept(kept)
{
    setObjectName(QStringLiteral("FHistory"));
    // With this set, exec deletes the window when it ends, so a pointer to it is of no use
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);
    Image0 = new PictureBox(this);
    Image0->setObjectName(QStringLiteral("Image0"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setStyleSheet(QStringLiteral("background:red"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    SG = new QTableWidget(this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->setColumnCount(Columns);
    SG->verticalHeader()->hide();
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::NoSelection);
    SG->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A long table of names scrolls sideways rather than being cut.
    SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SG->setItemDelegate(new HistoryCells(m_state, SG));
    SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    RxGIFAnimator1 = new GifSign(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Timer48 = new QTimer(this);
    Timer48->setInterval(100);
    connect(Timer48, &QTimer::timeout, this, &TFHistory::Timer48Timer);
    connect(Button1, &QPushButton::clicked, this, &TFHistory::Button1Click);
    // The signal follows the current row, so moving with the keys opens a file just as a click
    // does.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFHistory::ListBox1Click);
    connect(SG, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Emptying the grid can report row -1, which must not replace the remembered row. The
        // whole viewport is repainted because the mark covers all cells of a row, not just the
        // current one.
        if (row >= 0) m_kept.HistoryLastRow = row;
        SG->viewport()->update();
    });
    FormCreate();
}

// Reads the pictures once per window. The caption serves both the picture look and the ribbon of
// header style 3.
void TFHistory::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormHistory"));
    m_caption = GraphicsPng(QStringLiteral("GFormHistory") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48History"));
}

void TFHistory::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example after the window was
    // minimized, and need no new set-up.
    if (!event->spontaneous()) FormShow();
}

void TFHistory::FormShow()
{
    const SharedState& s = m_state;
    // The look sets the size of the grid, which fitColumns measures later, so it has to come
    // before the files are shown.
    applyLook();
    ApplyDialogButton(m_state, Button1, Qt::white);
    Button1->setFont(DialogFont(m_state, QStringLiteral("decor"), 24, true));
    Button1->setText(Qor_1_WordsAll::Ok[s.Language]);
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    // The grid's cells lie on its viewport, a widget of its own, which is why it is given the
    // cursor too.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, SG, SG->viewport(), Button1})
        ScreenCursors::instance().put(w, CursorOf(m_state, CursorKind::Clickable));
    // Only the picture look has the moving icons that the timer drives.
    if (PictureLook(m_state)) Timer48->start();
    HistoryWindowState& state = m_kept;
    // The lists are filled once per opening; a further show of the same window renews the look
    // alone and keeps the choice.
    if (state.FirstShow) {
        state.FirstShow = false;
        setWindowTitle(UWords::HistoryOfGames[s.Language]);
        // The list in the first special face; a little larger than at design, to stay legible.
        QFont list(s.FontSlot[FontFixed]);
        list.setPixelSize(std::max(13, ScaleFontSize(13, QStringLiteral("fixed"), m_state.FontPercent)));
        ListBox1->setFont(list);
        // The paths are set before the listing, the listing picks the file, and only then can its
        // rows be shown.
        SetHistoryPaths(m_records, m_state, 0);
        ListHistoryFiles();
        ShowHistoryFile();
        if (RxGIFAnimator1->loadGif(QStringLiteral("GHistory")))
            RxGIFAnimator1->setAnimated(s.GifAnimationOn);
    }
    // Placed last, once applyLook has given the window its final height.
    PlaceDialog(*this);
}

void TFHistory::applyLook()
{
    const bool pictures = PictureLook(m_state);
    // Guards the table below: a style outside 1 to 3 is brought to the nearest of them before it
    // becomes an index.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    const Layout& l = Layouts[pictures ? 2 : style - 1];
    PaintFormColour(this, pictures);
    setFixedSize(ClientWidth, l.clientHeight);
    Image0->setVisible(!pictures);
    Panel1->setVisible(!pictures);
    Panel1->setGeometry(5, l.rule, ClientWidth - 10, 6);
    ListBox1->move(10, l.top);
    // The list keeps the width it has, as ListHistoryFiles may have widened it for its scroll bar.
    ListBox1->resize(ListBox1->width() > 0 ? ListBox1->width() : ListWidth, l.animation - l.top - 10);
    SG->setGeometry(205, l.top, ClientWidth - 215, l.clientHeight - l.top - 10);
    RxGIFAnimator1->setGeometry(15, l.animation, 170, 70);
    Button1->setGeometry(10, l.button, ListWidth, 35);
    QPalette list = ListBox1->palette();
    list.setColor(QPalette::Base, pictures ? DarkHead : QColor(Qt::white));
    list.setColor(QPalette::Text, pictures ? QColor(Qt::yellow) : QColor(Qt::black));
    list.setColor(QPalette::Highlight, pictures ? QColor(200, 160, 60) : QColor(0, 0, 128));
    list.setColor(QPalette::HighlightedText, pictures ? QColor(Qt::black) : QColor(Qt::white));
    ListBox1->setPalette(list);
    QPalette grid = SG->palette();
    // In the picture look this shade shows where there are no cells; the delegate fills the cells
    // with its own. In the plain look it takes this colour for the cells as well.
    grid.setColor(QPalette::Base, pictures ? QColor(0xF0, 0xDC, 0xFF) : QColor(Qt::white));
    SG->setPalette(grid);
    SG->horizontalHeader()->setStyleSheet(
        pictures
            ? QStringLiteral("QHeaderView::section{background:#3C0F5A;color:yellow;border:1px solid #C8A03C}")
            : QStringLiteral(
                  "QHeaderView::section{background:#E6E6FF;color:maroon;border:1px solid #A0A0C0}"));
    // The picture look has no header image; its caption is drawn by paintEvent on the window
    // itself.
    if (!pictures) drawHeader(style);
}

// Draws the plain look's header: a ready caption picture for style 1, a plate with drawn text for
// style 2, and a ribbon with the caption picture for style 3.
void TFHistory::drawHeader(int style)
{
    const QString code = PictureLanguage(m_state);
    const int height = style == 1 ? 48 : style == 2 ? 64 : 116;
    // The image is placed before its canvas is used, because everything below is centred by the
    // canvas's width.
    Image0->place({5, 5, ClientWidth - 10, height});
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    if (style == 1) {
        const QImage caption = GraphicsPng(QStringLiteral("History") + code);
        p.drawImage((canvas.width() - caption.width()) / 2, 0, caption);
    } else if (style == 2) {
        const QImage cap = OwnPng(QStringLiteral("GCap610")).scaled(610, 64);
        p.drawImage((canvas.width() - 610) / 2, 0, cap);
        const QString text = UWords::HistoryOfGames[m_state.Language].toUpper();
        QFont font = DialogFont(m_state, QStringLiteral("serif"), 34, true);
        // The text is fitted into 580 by 54, which leaves a margin within the plate of 610 by 64.
        font = FittedFont(font, font.pixelSize(), text, {580, 54}, false);
        p.setFont(font);
        const QRect place((canvas.width() - 610) / 2, 0, 610, 64);
        p.setPen(Qt::black);
        // The black copy, 2 pixels right and down, is drawn first so that the yellow text lies
        // over its own shadow.
        p.drawText(place.translated(2, 2), Qt::AlignCenter, text);
        p.setPen(Qt::yellow);
        p.drawText(place, Qt::AlignCenter, text);
    } else {
        const QImage ribbon = OwnPng(QStringLiteral("GLenta590x116"));
        p.drawImage((canvas.width() - ribbon.width()) / 2, 0, ribbon);
        p.drawImage((canvas.width() - m_caption.width()) / 2, 8, m_caption);
    }
    // The painter has to let go of the image before the image is shown.
    p.end();
    Image0->refresh();
}

void TFHistory::ListHistoryFiles()
{
    HistoryWindowState& state = m_kept;
    // Clearing the list and setting its row would otherwise call ListBox1Click in the middle of
    // the filling. The price is that the caller has to show the chosen file itself.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    // The leading colons call the free function of the same name; without them this method would
    // be meant.
    m_files = ::ListHistoryFiles(m_records, m_state, 0);
    const bool pictures = PictureLook(m_state);
    for (const HistoryFileEntry& e : m_files) {
        auto* item = new QListWidgetItem(e.label, ListBox1);
        if (e.damaged) item->setForeground(pictures ? QColor(255, 140, 140) : QColor(Qt::red));
    }
    // 2. Nothing listed, or the file to show: the one chosen before while it is there, else the
    // last sound file.
    if (m_files.isEmpty()) {
        // With -1 ShowHistoryFile reads nothing. The notice added next has no counterpart in
        // m_files, so ListBox1Click turns it away, and the list is disabled besides.
        state.HistorySelectedFile = -1;
        ListBox1->addItem(UWords::NoHistoryFiles[m_state.Language]);
        ListBox1->setEnabled(false);
    } else {
        ListBox1->setEnabled(true);
        const auto at = [this](int number) {
            for (qsizetype i = 0; i < m_files.size(); ++i)
                if (m_files[i].number == number) return int(i);
            return -1;
        };
        // The choice is kept by file number, not by place, since the list may have changed. With
        // files 3, 5 and a damaged 7, a remembered 4 is not found, and the search from the end
        // passes over 7 and takes 5.
        int chosen = state.HistorySelectedFile > 0 ? at(state.HistorySelectedFile) : -1;
        for (qsizetype i = m_files.size() - 1; chosen < 0 && i >= 0; --i)
            if (!m_files[i].damaged) chosen = int(i);
        // When every file is damaged, the last one is chosen all the same, so that the list has a
        // current row.
        if (chosen < 0) chosen = int(m_files.size()) - 1;
        state.HistorySelectedFile = m_files[chosen].number;
        state.HistorySelectedRows = m_files[chosen].rows;
        ListBox1->setCurrentRow(chosen);
    }
    // 3. Room for the scroll bar once the list outgrows its height.
    const int width = m_files.size() > RowsWithoutBar ? ListWidthWithBar : ListWidth;
    // 16 files keep the width of 180 and the 17th brings 193; the button below follows, to stay
    // flush with the list.
    ListBox1->resize(width, ListBox1->height());
    Button1->resize(width, Button1->height());
}

void TFHistory::ShowHistoryFile()
{
    const int l = m_state.Language;
    // Copied before the grid is touched: changing the row count moves the current cell, and the
    // handler of that signal overwrites the remembered row.
    const int lastRow = m_kept.HistoryLastRow;
    QStringList heads;
    for (const WordRow& head : UWords::HistoryHeaders)
        heads << head[l];
    SG->clearContents();
    SG->setHorizontalHeaderLabels(heads);
    // One blank row remains when nothing can be read. It also keeps the upper bound of the clamp
    // below from falling under 0.
    SG->setRowCount(1);
    const HistoryWindowState& state = m_kept;
    // A damaged file shows no row at all.
    const std::optional<QList<QByteArray>> rows =
        state.HistorySelectedFile > 0 ? ReadHistoryRows(m_records, state.HistorySelectedFile) : std::nullopt;
    if (rows && !rows->isEmpty()) {
        SG->setRowCount(int(rows->size()));
        // Start and length in bytes for the first six columns. The fields follow on without gaps:
        // the player's takes bytes 15 to 65, and the last ends at 88, just before the mark of the
        // kind.
        constexpr int Fields[][2] = {{0, 5}, {5, 10}, {15, 51}, {66, 3}, {69, 10}, {79, 10}};
        for (int r = 0; r < rows->size(); ++r) {
            const QByteArray& row = (*rows)[r];
            for (int c = 0; c < 6; ++c) {
                // The field is cut from the bytes before it is decoded, so the offsets count
                // bytes. A row that ends early gives a short or empty text.
                const QString text = platform::fromCp1251(row.mid(Fields[c][0], Fields[c][1]));
                SG->setItem(r, c, new QTableWidgetItem(c == PlayerColumn ? text.trimmed() : text.trimmed()));
            }
            // The mark stands at byte 89; a row too short to have one counts as local.
            SG->setItem(r, Columns - 1, new QTableWidgetItem(kindWord(row.size() > 89 ? row[89] : 'L')));
        }
    }
    // Has to follow the filling, as it measures the heads and the texts now in the grid.
    fitColumns();
    // The row chosen last, as near as this file has it.
    SG->setCurrentCell(std::clamp(lastRow, 0, SG->rowCount() - 1), 0);
}

// The design widths, each widened to hold its head and its texts whole; the player takes what
// the others leave. When the texts outgrow the grid the font steps down (to a legible least),
// and past that the grid scrolls sideways rather than cut a text.
void TFHistory::fitColumns()
{
    constexpr int LeastFont = 12;
    QFont font = DialogFont(m_state, QStringLiteral("serif"), 17, false);
    std::array<int, Columns> widths{};
    int room = 0;
    // Measures everything anew at each size, one pixel smaller every time, and stops when the
    // columns fit or the least size is reached. A font that starts at or below the least gets a
    // single pass.
    for (int size = font.pixelSize();; --size) {
        font.setPixelSize(size);
        const QFontMetrics cells(font);
        int total = 0;
        for (int c = 0; c < Columns; ++c) {
            // The heads must already be set, as their items are used here without a test. The
            // added pixels leave air around the text.
            int w = std::max(c == PlayerColumn ? 0 : DesignWidths[c],
                             cells.horizontalAdvance(SG->horizontalHeaderItem(c)->text()) + 12);
            for (int r = 0; r < SG->rowCount(); ++r)
                if (const QTableWidgetItem* item = SG->item(r, c))
                    w = std::max(w, cells.horizontalAdvance(item->text()) + 8);
            widths[static_cast<std::size_t>(c)] = w;
            total += w;
        }
        const int rowHeight = cells.height() + 6;
        SG->verticalHeader()->setDefaultSectionSize(rowHeight);
        const int header = cells.height() + 8;
        const int viewHeight = SG->height() - header - 2 * SG->frameWidth();
        // Whether a scroll bar takes room depends on the row height and so on the font. With text
        // 20 high and a frame of 1, the view has 360 pixels: 13 rows of 26 fit, while 14 need 364
        // and bring the bar.
        const bool bar = SG->rowCount() * rowHeight > viewHeight;
        room = SG->width() - 2 * SG->frameWidth() - (bar ? SG->verticalScrollBar()->sizeHint().width() : 0);
        if (total <= room || size <= LeastFont) break;
    }
    SG->setFont(font);
    SG->horizontalHeader()->setFont(font);
    int others = 0;
    for (int c = 0; c < Columns; ++c)
        if (c != PlayerColumn) others += widths[static_cast<std::size_t>(c)];
    // With 555 pixels of room and the others at their least, 345 together, the player gets 210. If
    // the room is too small, the column keeps the width of its texts and the grid scrolls.
    widths[PlayerColumn] = std::max(widths[PlayerColumn], room - others);
    for (int c = 0; c < Columns; ++c)
        SG->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void TFHistory::ListBox1Click(int item)
{
    if (item < 0 || item >= m_files.size()) return;
    HistoryWindowState& state = m_kept;
    // Choosing the file already shown does not read it again.
    if (m_files[item].number == state.HistorySelectedFile) return;
    state.HistorySelectedFile = m_files[item].number;
    state.HistorySelectedRows = m_files[item].rows;
    ShowHistoryFile();
}

void TFHistory::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 8, m_caption);
    // The strip may be missing, and then just the icons are left out. Their places are repeated in
    // Timer48Timer and must agree with it.
    if (!m_iconStrip.isNull())
        for (const int x : {25, 697})
            p.drawImage(x, 23, StripFrame(m_iconStrip, m_iconFrame, 48));
}

void TFHistory::Timer48Timer()
{
    // Frames run from 1 to 10, and 10 is followed by 1.
    m_iconFrame = m_iconFrame % 10 + 1;
    // Only the two icon squares are repainted, not the whole background ten times a second.
    update(25, 23, 48, 48);
    update(697, 23, 48, 48);
}

void TFHistory::Button1Click()
{
    if (m_state.TouchEffectButtons) extras::services().TouchEffect(Button1);
    reject();
}

// The button, the Escape key and the window's close box all end here, so the animation and the
// timer are stopped whichever way is taken.
void TFHistory::reject()
{
    RxGIFAnimator1->clearGif();
    Timer48->stop();
    QDialog::reject();
}

void ShowHistory(QWidget* parent, SharedState& state, RecordsState& records, HistoryWindowState& kept)
{
    // Makes the new window fill its lists; the file and row remembered in the same state are left
    // as they were.
    kept.FirstShow = true;
    auto* window = new TFHistory(state, records, kept, parent);
    // Returns when the window is closed, by which time it has been deleted.
    window->exec();
}
