/*
 * Runs the modal chat window: it reads ten messages from the records server, draws them with the
 * newest first or last, and posts the player's text under the next number. The constructor builds
 * the controls, and showing the window then chooses the picture or the plain look, places and
 * colours the controls and reads the messages. ShowChatMessages fills the slots from the server
 * and drawRows paints from those slots. Refreshing, sending and reordering each lock a control
 * that a 15-second timer releases, which spaces out the requests. The seen number in the
 * NewsChatState handed in by the opener decides which rows are marked as new.
 */
#include "windows/club/chatwindow.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "online/chattext.h"
#include "online/recordsclient.h"
#include "platform/paths.h"
#include "state/services.h"
#include "state/state.h"
#include "view/newschat.h"
#include "windows/club/accountlook.h"
#include "windows/club/passportdialog.h"
#include "words/words.h"

namespace online::ui {
namespace {

constexpr int DesignWidth = 710, DesignHeight = 725;
constexpr int IconFrames = 10;
const QColor Maroon(128, 0, 0), Navy(0, 0, 128), Lilac(230, 190, 250);

PictureBox* picture(QWidget* parent, const char* name, const QRect& at)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->place(at);
    return box;
}

QFont serifFont(const SharedState& state, int design, bool bold)
{
    return DialogFont(state, QStringLiteral("serif"), design, bold);
}

QString recordsAddress(const SharedState& state)
{
    return state.WorldTopTenUrl;
}

// A row of table 100 as shown; an empty row shows nothing.
std::optional<ChatRowShown> shownRow(const TQorRecord& r, int seen)
{
    // A nick of "#" marks the empty row.
    if (r.Nick == QLatin1String("#")) return std::nullopt;
    ChatRowShown row;
    row.number = r.Score;
    row.country = r.Country;
    row.sex = r.R07;
    // The header reads "city : R09 R08 : nick", the parts being passed through ChatShownText one
    // by one.
    row.header = ChatShownText(r.City) + QStringLiteral(" : ") + ChatShownText(r.R09) + QLatin1Char(' ') +
                 ChatShownText(r.R08) + QStringLiteral(" : ") + ChatShownText(r.Nick);
    row.text = ChatShownText(r.R10);
    // With 40 seen, message 41 and those after it count as new.
    row.unseen = r.Score > seen;
    return row;
}

// The send button's glyph: an arrow pointing right.
QImage sendGlyph()
{
    QImage glyph(20, 20, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::yellow);
    p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(11, 7), QPointF(11, 2), QPointF(19, 10), QPointF(11, 18),
                             QPointF(11, 13), QPointF(2, 13)}));
    return glyph;
}

} // namespace

// Right and bottom are exclusive. The first row gets the start colour and the last row the end
// colour: from 1 to 24 the span is 22, so row 12 lies exactly halfway and a channel going from 200
// to 255 becomes 228. A single row takes the start colour, and an empty range draws nothing.
void FillGradientRows(const QColor& from, const QColor& to, int left, int top, int right, int bottom,
                      QPainter& canvas)
{
    const int span = bottom - 1 - top;
    for (int y = top; y < bottom; ++y) {
        const double k = span > 0 ? double(y - top) / span : 0.0;
        const auto mix = [k](int a, int b) { return int(std::nearbyint(a + (b - a) * k)); };
        canvas.fillRect(
            QRect(left, y, right - left, 1),
            QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())));
    }
}

TFormChat::TFormChat(SharedState& state, const AccountData& account, NewsChatState& chat, QWidget* parent)
    : QDialog(parent), m_state(state), m_account(account), m_chat(chat)
{
    setObjectName(QStringLiteral("FormChat"));
    // The dialog is deleted once exec returns, so ShowChatWindow must not touch its pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not restore the refresh picture when the pointer leaves it.
    setMouseTracking(true);
    Image2 = picture(this, "Image2", QRect(5, 135, 700, 500));
    Image3 = picture(this, "Image3", QRect(645, 13, 51, 51));
    Image3->setMouseTracking(true);
    Image1 = picture(this, "Image1", QRect(5, 5, 48, 48));
    Image0 = picture(this, "Image0", QRect(75, 5, 550, 48));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(5, 640, 660, 21);
    Edit1->setMaxLength(ChatMessageMaxLength);
    Button3 = new TQorCardsButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(675, 639, 30, 30);
    Button3->setGlyph(sendGlyph());
    // Glyph only: the bottom layout centres it across.
    Button3->setLayout(TQorCardsButton::blGlyphBottom);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(5, 670, 340, 17);
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(365, 670, 340, 17);
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(5, 690, 340, 30);
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(365, 690, 340, 30);
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("background:#ff0000"));
    Panel1->setGeometry(5, 55, 700, 6);
    Timer1 = new QTimer(this);
    Timer1->setInterval(15000);
    Timer48 = new QTimer(this);
    // Ten frames at 100 ms make one turn of the icon per second.
    Timer48->setInterval(100);

    connect(Edit1, &QLineEdit::returnPressed, this, &TFormChat::SendChatMessage);
    connect(Button3, &QPushButton::clicked, this, &TFormChat::SendChatMessage);
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (m_state.TouchEffectButtons) uiServices().TouchEffect(Button1);
        close();
    });
    connect(Button2, &QPushButton::clicked, this, &TFormChat::Button2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormChat::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFormChat::CheckBox2Click);
    connect(Image3, &PictureBox::clicked, this, &TFormChat::Image3Click);
    connect(Image3, &PictureBox::mouseMoved, this, [this] { DrawChatRefreshButton("AdvButG", false); });
    connect(Image3, &PictureBox::mousePressed, this, [this] { DrawChatRefreshButton("AdvButG", true); });
    connect(Image3, &PictureBox::mouseReleased, this, [this] { DrawChatRefreshButton("AdvButG", false); });
    connect(Timer1, &QTimer::timeout, this, &TFormChat::Timer1Timer);
    connect(Timer48, &QTimer::timeout, this, &TFormChat::Timer48Timer);
    // The timer runs freely from here on and is not restarted by a click, so a locked control
    // comes back after 15 seconds at the most, often sooner.
    Timer1->start();
    FormCreate();
}

TFormChat::~TFormChat() = default;

void TFormChat::FormCreate()
{
    m_background = GraphicsJpeg(QStringLiteral("GFormChat"));
    // This happens before the first show, where PictureLook picks the layout, so a missing
    // background is dealt with before anything is placed.
    if (m_background.isNull()) DropPictureLook(m_state);
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Chat"));
}

void TFormChat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not lay the window out and read the server again.
    if (event->spontaneous()) return;
    // FormShow fixes the window's size, so it has to come before the dialog is placed.
    FormShow();
    PlaceDialog(*this);
}

bool TFormChat::passportQualifies() const
{
    return ChatPassportQualifies(m_state.Nick, m_state.City);
}

void TFormChat::FormShow()
{
    const int lang = m_state.Language;
    // 1-2. The look.
    if (PictureLook(m_state))
        placeSkinned();
    else
        placePlain();
    // 3. Cursors.
    applyFormCursors(m_state, *this);
    ScreenCursors::instance().put(Image3, CursorOf(m_state, CursorKind::Clickable));
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        ScreenCursors::instance().put(box, CursorOf(m_state, CursorKind::Clickable));
    // 4. Captions.
    setWindowTitle(ClubTableWords::GamesChat[lang]);
    // The captions are set before ApplyChatFonts, which measures the check box texts to choose
    // their font size.
    Button1->setText(AccountWords::Close[lang]);
    Button2->setText(AccountWords::Passport[lang]);
    CheckBox1->setText(ClubTableWords::LastAtBottom[lang]);
    CheckBox2->setText(ClubTableWords::OpenOnNew[lang]);
    // 5. Fonts, the messages, the edit and the options.
    ApplyChatFonts();
    DrawChatRefreshButton("AdvButR", false);
    ShowChatMessages();
    Edit1->setEnabled(passportQualifies());
    {
        // The click handlers save the options and one of them reads the server; restoring the
        // stored state must not set off any reaction.
        const QSignalBlocker a(CheckBox1), b(CheckBox2);
        CheckBox1->setChecked(m_chat.ChatLastAtBottom);
        CheckBox2->setChecked(m_chat.ChatOpenOnNew);
    }
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setNewStyle(m_state.NewButtons);
        b->update();
    }
    if (PictureLook(m_state)) Timer48->start();
}

void TFormChat::placePlain()
{
    // The clamp keeps the index into the three-row table below valid whatever number the settings
    // hold.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    setLookColour(*this, false);
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::yellow);
        b->setColorMouse(Qt::white);
    }
    Edit1->setStyleSheet(QStringLiteral("background:white;color:red;font-weight:bold"));
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        box->setStyleSheet(QStringLiteral("font-weight:bold"));
    // These three are the parts that placeSkinned hides.
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->show();
    struct Place
    {
        QPoint icon;
        int header, refresh, panel, height, image, edit, send, boxes, buttons;
    };
    // One row per caption style. Header and height are sizes; the other numbers are y positions.
    // From the panel down, the whole block moves together: style 1 stands 65 pixels and style 2
    // stands 50 pixels above style 3, and the window is shorter by the same amount (725 - 65 =
    // 660). A changed position therefore needs the same change in its whole row.
    static const Place places[] = {{{15, 8}, 48, 8, 60, 660, 70, 575, 574, 605, 625},
                                   {{15, 16}, 64, 16, 75, 675, 85, 590, 589, 620, 640},
                                   {{25, 40}, 120, 40, 125, DesignHeight, 135, 640, 639, 670, 690}};
    const Place& at = places[style - 1];
    setFixedSize(DesignWidth, at.height);
    Image1->move(at.icon);
    drawCaptionIcon(*Image1, QStringLiteral("GChat048"));
    // The header box gets the height of its style before drawPlainHeader, called last, paints on
    // it.
    Image0->place(QRect(75, style == 3 ? 0 : 5, 550, at.header));
    Image3->move(style == 3 ? 637 : 647, at.refresh);
    Panel1->move(5, at.panel);
    Image2->move(5, at.image);
    Edit1->move(5, at.edit);
    Button3->move(675, at.send);
    CheckBox1->move(5, at.boxes);
    CheckBox2->move(365, at.boxes);
    Button1->move(5, at.buttons);
    Button2->move(365, at.buttons);
    drawPlainHeader(style);
}

void TFormChat::drawPlainHeader(int style)
{
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    // The pictures are drawn into fixed rectangles and may be scaled, so smoothing is on.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (style == 1) {
        drawHeaderPicture(m_state, p, QStringLiteral("QorGamesChat") + PictureLanguage(m_state), true);
    } else if (style == 2) {
        p.drawImage(QRect(0, 0, 550, 64), OwnPng(QStringLiteral("GCap550")));
        drawRibbonTitle(m_state, p, ClubTableWords::GamesChat[m_state.Language], 40, 0, 550, -1, 520);
    } else {
        p.drawImage(QRect(85, 0, 380, 120), OwnPng(QStringLiteral("GLenta380x120")));
        // Drawn over the ribbon and 13 pixels higher, so the top 13 rows of its rectangle fall
        // outside the canvas.
        p.drawImage(QRect(85, -13, 380, 120), GraphicsPng(QStringLiteral("GFormChatL")));
    }
    // The painter is ended by hand because it would otherwise still be active on the canvas during
    // refresh.
    p.end();
    Image0->refresh();
}

void TFormChat::placeSkinned()
{
    setFixedSize(DesignWidth, DesignHeight);
    setLookColour(*this, true);
    const QColor text = colorFromTColor(quint32(m_state.SkinButtonFontColor));
    for (TQorCardsButton* b : {Button1, Button2, Button3}) {
        b->setColorSB(DCards);
        b->setFontColour(text);
    }
    const QColor edit = colorFromTColor(quint32(m_state.SkinEditColor));
    Edit1->setStyleSheet(QStringLiteral("background:%1;color:yellow;font-weight:bold").arg(edit.name()));
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        box->setStyleSheet(QStringLiteral("font-weight:bold;color:%1").arg(text.name()));
    // The other visible controls keep the places the constructor gave them, which suit the full
    // design height.
    Image3->move(586, 28);
    // In this look paintEvent draws the title and the animated icon straight onto the window, so
    // the boxes for them are not needed.
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->hide();
}

void TFormChat::ApplyChatFonts()
{
    setFont(serifFont(m_state, 16, false));
    for (TQorCardsButton* b : {Button1, Button2})
        b->setFont(serifFont(m_state, 20, true));
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        QFont f = serifFont(m_state, 16, true);
        // A long translation shrinks to its box rather than being cut.
        while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(box->text()) > box->width() - 24)
            f.setPixelSize(f.pixelSize() - 1);
        box->setFont(f);
    }
    QFont edit = serifFont(m_state, 20, false);
    // The edit is 21 pixels high, so its font is held to 17 however large the chosen scale makes
    // it.
    edit.setPixelSize(std::min(edit.pixelSize(), Edit1->height() - 4));
    Edit1->setFont(edit);
}

void TFormChat::DrawChatRefreshButton(const char* picture, bool pressed)
{
    QPainter p(&Image3->canvas());
    // Copies the piece of the background that lies under the box, so the button seems to float on
    // it. This relies on paintEvent drawing the background unscaled from the window's corner.
    if (PictureLook(m_state) && !m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background, QRect(Image3->pos(), Image3->canvas().size()));
    else
        p.fillRect(Image3->canvas().rect(), palette().color(QPalette::Button));
    // The pressed button moves one pixel right and down.
    p.drawImage(pressed ? 1 : 0, pressed ? 1 : 0, OwnPng(QString::fromLatin1(picture)));
    p.end();
    Image3->refresh();
}

void TFormChat::ShowChatMessages()
{
    NewsChatState& n = m_chat;
    // Cleared before the read, so a failure leaves empty frames and no stale messages.
    m_slots = {};
    const RecordsResult read = ReadRecords(sharedWebClient(), recordsAddress(m_state), ChatTable);
    m_noConnect = !read.ok;
    if (read.ok) {
        for (int r = 1; r <= 10; ++r) {
            // The server's first row is the newest. With the last message at the bottom, row 1
            // goes to slot 10 and row 10 to slot 1.
            const int slot = n.ChatLastAtBottom ? 11 - r : r;
            m_slots[std::size_t(slot - 1)] = shownRow(read.rows[std::size_t(r - 1)], n.ChatSeenCount);
        }
        // Updated after a successful read only, so a lost connection keeps the last known number.
        n.ChatServerCount = read.rows[0].Score;
    }
    drawRows();
}

void TFormChat::drawRows()
{
    QImage& canvas = Image2->canvas();
    canvas.fill(PictureLook(m_state) ? Qt::black : palette().color(QPalette::Button));
    QPainter p(&canvas);
    // 1. The ten empty frames, drawn before the rows so that a failed read leaves them empty.
    for (int k = 0; k < 10; ++k) {
        const int y0 = 50 * k;
        p.setPen(Maroon);
        p.setBrush(Qt::NoBrush);
        // A message takes 50 pixels, two bands of 25. The outline covers x 0 to 699 and y0 to y0 +
        // 24, and the gradient, whose far edges are exclusive, fills just inside it. Ten messages
        // make up the 500 pixels of Image2.
        p.drawRect(0, y0, 699, 24);
        FillGradientRows(QColor(255, 200, 200), Qt::white, 1, y0 + 1, 699, y0 + 24, p);
        p.setPen(Navy);
        p.drawRect(0, y0 + 25, 699, 24);
        FillGradientRows(QColor(200, 200, 255), Qt::white, 1, y0 + 26, 699, y0 + 49, p);
    }
    const QFont font = serifFont(m_state, 16, true);
    p.setFont(font);
    if (m_noConnect) {
        p.setPen(Qt::red);
        TextOutCenter(AccountWords::NoConnect[m_state.Language], 0, 700, 4, p);
    }
    const QImage mark = OwnPng(QStringLiteral("GNew"));
    for (int k = 0; k < 10; ++k) {
        const std::optional<ChatRowShown>& row = m_slots[std::size_t(k)];
        if (!row) continue;
        const int y0 = 50 * k;
        p.setPen(Qt::red);
        p.drawText(QRect(5, y0 + 2, 54, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::number(row->number) + QLatin1Char('.'));
        DrawCountryFlag(row->country, 60, y0 + 6, p);
        DrawSexIcon(row->sex, 80, y0 + 4, p);
        p.setPen(Maroon);
        p.drawText(QRect(105, y0 + 2, 540, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   row->header);
        p.setPen(Navy);
        p.drawText(QRect(5, y0 + 27, 640, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   row->text);
        if (row->unseen) {
            // Both bands get the mark; the texts end at 645, clear of it.
            p.drawImage(650, y0 + 5, mark);
            p.drawImage(650, y0 + 30, mark);
        }
    }
    p.end();
    Image2->refresh();
}

void TFormChat::SendChatMessage()
{
    if (Edit1->text().isEmpty()) return;
    const SharedState& s = m_state;
    const QString text = ChatWireText(Edit1->text());
    const QString stamp = ChatStamp(QDateTime::currentDateTime());
    WebClient& client = sharedWebClient();
    // The newest number is read afresh right before posting rather than taken from the last
    // display: if the server is at 57, this message goes out as 58.
    const RecordsResult newest = ReadRecords(client, recordsAddress(m_state), ChatTable);
    const int n = newest.rows[0].Score;
    const PlaceResult posted =
        newest.ok ? SubmitRecord(client, recordsAddress(m_state), s.Nick, s.City, s.Country, s.Sex, n + 1,
                                 ChatTable, stamp, text, ownPasswordFor(m_account, s.Nick))
                  : PlaceResult{};
    // On failure the typed text stays in the edit, so the player can send it again.
    if (!posted.ok) {
        QMessageBox::warning(this, windowTitle(), ClubTableWords::SendFailed[s.Language]);
        return;
    }
    Edit1->clear();
    // Timer1Timer enables the edit and shows the refresh button again.
    Edit1->setEnabled(false);
    Image3->hide();
    ShowChatMessages();
    NewsChatState& chat = m_chat;
    // The numbers are raised after the redraw, so messages that arrived in the meantime, the
    // player's own included, still carry the mark in this drawing. Setting both here also covers
    // the case where the redraw's read failed.
    chat.ChatServerCount = n + 1;
    chat.ChatSeenCount = n + 1;
    SaveChatSeen(chat, platform::parentDir());
}

void TFormChat::Image3Click()
{
    ShowChatMessages();
    // Hidden until the next Timer1 tick, which limits how often the player can ask the server.
    Image3->hide();
}

void TFormChat::Timer1Timer()
{
    Image3->show();
    // Evaluated again, not just switched on, because a nick and city that do not qualify must keep
    // the edit closed.
    Edit1->setEnabled(passportQualifies());
    CheckBox1->setEnabled(true);
}

void TFormChat::Button2Click()
{
    uiServices().PlaySound(QStringLiteral("WOpenFo"));
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(Button2);
    ShowPassport(m_state, this);
    // The passport dialog works on the same state, so the nick and city may differ after it
    // closes.
    Edit1->setEnabled(passportQualifies());
}

void TFormChat::CheckBox1Click(bool on)
{
    m_chat.ChatLastAtBottom = on;
    SaveChatSeen(m_chat, platform::parentDir());
    // The new order is produced by a full read from the server, which is why the box is then
    // locked until Timer1 ticks.
    ShowChatMessages();
    CheckBox1->setEnabled(false);
}

void TFormChat::CheckBox2Click(bool on)
{
    m_chat.ChatOpenOnNew = on;
    SaveChatSeen(m_chat, platform::parentDir());
}

void TFormChat::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    // Moves over the bare form bring back the normal picture; while the pointer is over Image3,
    // its own signals draw "AdvButG".
    DrawChatRefreshButton("AdvButR", false);
}

void TFormChat::keyPressEvent(QKeyEvent* event)
{
    // Enter sends from the edit (returnPressed); it never presses a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// Closing (the close box, Escape or "Close") marks every message read as seen.
void TFormChat::hideEvent(QHideEvent* event)
{
    // Takes the number of the last successful read: if that was 57 and message 58 has come in
    // since, 58 stays unseen.
    m_chat.ChatSeenCount = m_chat.ChatServerCount;
    Timer48->stop();
    QDialog::hideEvent(event);
}

void TFormChat::Timer48Timer()
{
    if (!PictureLook(m_state)) return;
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    // Repaints the icon's square alone, not the whole window, ten times a second.
    update(QRect(75, 27, 48, 48));
}

void TFormChat::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    FillGradientRows(Qt::black, Lilac, 0, 500, 710, 690, p);
    // The gradient is laid out to 800 but the window ends at 725, so its lower edge stops about a
    // third of the way to black.
    FillGradientRows(Lilac, Qt::black, 0, 690, 710, 800, p);
    // The title stands between the animated icon and the refresh button, clear of both.
    // (The band title takes seven tenths of the width it is given, centred.)
    const int titleLeft = 75 + 48 + 8, titleRight = Image3->x() - 8;
    // With the refresh button at 586 the title has 131 to 578, or 447 pixels. The band becomes
    // 4470 / 7 = 638, of which drawBandTitle uses 446, and the shift of 35 puts its centre at 354,
    // the middle of the gap.
    const int band = (titleRight - titleLeft) * 10 / 7;
    p.save();
    p.translate((titleLeft + titleRight - band) / 2, 0);
    drawBandTitle(p, ClubTableWords::GamesChat[m_state.Language], band, 130);
    p.restore();
    // Frames stand side by side in the strip: frame 3 is cut from x 144.
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(75, 27), m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

namespace {
bool g_chatShown = false;
}

void ShowChatWindow(SharedState& state, const AccountData& account, NewsChatState& chat, QWidget* parent)
{
    auto* window = new TFormChat(state, account, chat, parent);
    // exec runs its own event loop, so other code can ask ChatWindowShown while this call is still
    // waiting.
    g_chatShown = true;
    window->exec();
    g_chatShown = false;
}

bool ChatWindowShown()
{
    return g_chatShown;
}

} // namespace online::ui
