/*
 * Builds the radio dialog and carries the user's choices into the shared radio state and the
 * player. The constructor creates the widgets and loads the flags once; each show that the program
 * itself causes then applies fonts, look, texts and lists again. Picking a country refills the
 * station box, picking a station rewrites the name, address and logo in the state and restarts the
 * stream if the radio is on. The ids in m_ids run parallel to the rows of the station box, so both
 * must be cleared and filled together. The pictures are drawn into the boxes' canvases over a cut
 * of the dialog's background, which is why the layout has to be settled before the drawing starts.
 */
#include "windows/extras/radiowindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "extras/extrassettings.h"
#include "extras/radio.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr int ClientWidth = 340;
// The left column spans x 5 to 150; the 180 pixel station panel starts at 340 - 5 - 180 = 155,
// leaving a gap of 5.
constexpr int LeftColumn = 5, ColumnWidth = 145;
const QString DefaultLogo = QStringLiteral("RRADIO_LOGO_RADIOUN");

QImage radioPng(const QString& name)
{
    QImage picture;
    LoadPngFromLib(name, QLatin1String(extras::RadioPackName), picture);
    return picture;
}

// A small badge for a country: its code on a colour of its own.
// The country's small flag from the flag strip of its continent, as the country lists show it.
QImage drawFlag(int index)
{
    // Continents count from 1, so continent 1 takes the first strip; the order here must match the
    // numbers in the country table.
    static const char* const strips[] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};
    const extras::RadioCountry& c = extras::RadioCountries[static_cast<std::size_t>(index)];
    // Flags stand side by side, 14 pixels wide and 12 high: index 3 is cut from x = 42.
    return OwnPng(QLatin1String(strips[c.continent - 1])).copy(c.index * 14, 0, 14, 12);
}

// The open list as wide as its longest entry.
void fitPopup(QComboBox* list)
{
    // Measures the rows present, so it has to run after the list is filled. The result replaces
    // the 260 pixel minimum given in the constructor.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
}

QFont scaledFont(const SharedState& s, int size, bool bold)
{
    return DialogFont(s, QStringLiteral("serif"), size, bold);
}

} // namespace

TFormRadio::TFormRadio(SharedState& state, const extras::RadioSettingsStore& store, QWidget* parent)
    : QDialog(parent), m_state(state), m_store(store)
{
    setObjectName(QStringLiteral("FormRadio"));
    // The dialog deletes itself when closed, also through accept(), so it must be created with new
    // and no pointer to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto picture = [this](const char* name, QSize size) {
        auto* p = new PictureBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->place({QPoint(), size});
        return p;
    };
    Image0 = picture("Image0", {330, 90});
    Image1 = picture("Image1", {145, 90});
    Image2 = picture("Image2", {180, 180});
    Image3 = picture("Image3", {78, 30});
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setMaxVisibleItems(30);
        c->setIconSize({24, 16});
        // The closed box is narrow beside the station panel; its list shows the names whole.
        c->view()->setMinimumWidth(260);
        return c;
    };
    ComboBox1 = combo("ComboBox1");
    ComboBox2 = combo("ComboBox2");
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new TQorCardsButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ButtonMinus = button("ButtonMinus", QStringLiteral("-"));
    ButtonPlus = button("ButtonPlus", QStringLiteral("+"));
    Button1 = button("Button1", QString());
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the boxes in code does not run these handlers; FormShow therefore calls
    // LoadStationList itself.
    connect(ComboBox1, &QComboBox::activated, this, &TFormRadio::ComboBox1Click);
    connect(ComboBox2, &QComboBox::activated, this, &TFormRadio::ComboBox2Click);
    connect(Image1, &PictureBox::clicked, this, &TFormRadio::Image1Click);
    connect(ButtonPlus, &QPushButton::clicked, this, &TFormRadio::ButtonPlusClick);
    connect(ButtonMinus, &QPushButton::clicked, this, &TFormRadio::ButtonMinusClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // A station that cannot be reached has switched the radio off.
    connect(&extras::radioPlayer(), &extras::RadioPlayer::unreachable, this, [this] { DrawPowerButton(2); });
    FormCreate();
}

TFormRadio::~TFormRadio() = default;

// Loads what does not change between shows. The flags must be ready before the first show, which
// puts them into both boxes.
void TFormRadio::FormCreate()
{
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormRadio"));
    for (int i = 0; i < extras::RadioCountryCount; ++i)
        m_flags[static_cast<std::size_t>(i)] = drawFlag(i);
}

void TFormRadio::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the lists and the layout are left alone then.
    if (!event->spontaneous()) FormShow();
}

// Fonts and layout come first, because the drawing steps below read the place of each picture box
// to cut the matching background.
void TFormRadio::FormShow()
{
    ApplyRadioFonts();
    const bool pictureLook = m_state.SkinnedDialogs;
    PaintFormColour(this, pictureLook);
    if (pictureLook)
        applyPictureLook();
    else
        applyPlainLook();
    SetCursorKind(m_state, this, CursorKind::Plain);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Image1, ComboBox1, ComboBox2, ButtonMinus, ButtonPlus, Button1})
        SetCursorKind(m_state, w, CursorKind::Clickable);
    const QString title = Qor_1_WordsAll::QorInternetRadio[m_state.Language];
    setWindowTitle(title);
    Button1->setText(Qor_1_WordsAll::Ok[m_state.Language]);
    // Mode 0 loads the two power pictures that DrawPowerButton paints; in the other order the
    // button would be drawn from null images on the first show.
    DrawRadioPanel(0);
    DrawPowerButton(m_state.Radio.Enabled ? 1 : 2);
    ComboBox1->clear();
    for (int i = 0; i < extras::RadioCountryCount; ++i)
        ComboBox1->addItem(QPixmap::fromImage(m_flags[static_cast<std::size_t>(i)]),
                           QString::fromLatin1(extras::RadioCountries[static_cast<std::size_t>(i)].name));
    fitPopup(ComboBox1);
    // The saved country is a row counted from 0, while the station filter counts from 1: row 4
    // becomes filter 5. A saved value past the end falls back to the last country.
    const int filter = std::clamp<int>(m_state.Radio.KakStations, 0, extras::RadioCountryCount - 1);
    ComboBox1->setCurrentIndex(filter);
    LoadStationList(filter + 1);
    // Drawn after the station list is loaded, since loading may switch to another station and so
    // to another logo.
    DrawRadioPanel(1);
    Button1->setFocus();
    for (TQorCardsButton* b : {ButtonMinus, ButtonPlus, Button1})
        b->setNewStyle(m_state.NewButtons);
    PlaceDialog(*this);
}

void TFormRadio::ApplyRadioFonts()
{
    setFont(scaledFont(m_state, 24, false));
    Button1->setFont(scaledFont(m_state, 24, true));
    // The box holds the longest country name whole beside its flag; the open lists show every
    // name whole.
    QString longest;
    for (const extras::RadioCountry& c : extras::RadioCountries)
        if (QString::fromLatin1(c.name).size() > longest.size()) longest = QString::fromLatin1(c.name);
    // Both boxes share one font, fitted so that the name with the most characters goes into 145 -
    // 48 = 97 by 24 pixels beside the flag.
    const int height = ScaleFontSize(16, QStringLiteral("serif"), m_state.FontPercent);
    const QFont font =
        FittedFont(scaledFont(m_state, 16, false), height, longest, QSize(ColumnWidth - 48, 24), false);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setFont(font);
        c->setIconSize(QSize(14, 12));
    }
}

// The arguments after the height are the top edges of the rows; the horizontal places are the same
// in every look. In the volume row the minus button covers x 5 to 35, the volume picture 39 to 117
// and the plus button 121 to 151.
void TFormRadio::layOut(int clientHeight, int imageTop, int country, int station, int volume, int button)
{
    setFixedSize(ClientWidth, clientHeight);
    Image1->move(LeftColumn, imageTop);
    Image2->move(ClientWidth - 5 - 180, imageTop);
    ComboBox1->setGeometry(LeftColumn, country, ColumnWidth, 24);
    ComboBox2->setGeometry(LeftColumn, station, ColumnWidth, 24);
    ButtonMinus->setGeometry(LeftColumn, volume, 30, 30);
    Image3->move(LeftColumn + 34, volume);
    ButtonPlus->setGeometry(LeftColumn + 116, volume, 30, 30);
    Button1->setGeometry(LeftColumn, button, ClientWidth - 2 * LeftColumn, 28);
}

void TFormRadio::applyPlainLook()
{
    // A style outside 1..3 is pulled to the nearest one, so 0 gives style 1 and 9 gives style 3;
    // drawHeader clamps the same way and the two must agree.
    switch (std::clamp<int>(m_state.PlainCaptionStyle, 1, 3)) {
    case 1:
        // The rows follow from the header's height: it ends at 5 + 48 = 53 and the panel starts at
        // 59. Style 2 has a header 16 pixels higher, so all its rows and the window's height grow
        // by 16.
        layOut(279, 59, 159, 184, 209, 244);
        Image0->place({5, 5, 330, 48});
        break;
    case 2:
        layOut(295, 75, 175, 200, 225, 260);
        Image0->place({5, 5, 330, 64});
        break;
    default:
        layOut(325, 105, 205, 230, 255, 290);
        Image0->place({5, 5, 330, 90});
    }
    for (QComboBox* c : {ComboBox1, ComboBox2})
        c->setStyleSheet(
            QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: white; color: black; }"));
    for (TQorCardsButton* b : {ButtonMinus, ButtonPlus, Button1}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::yellow);
    }
    // drawHeader reads the width and canvas of Image0, so it runs after the box has been placed.
    drawHeader();
    Image0->show();
}

void TFormRadio::applyPictureLook()
{
    // The rows of plain style 3 in a window 5 pixels lower. The header box is hidden, so the
    // background picture shows in its place.
    layOut(320, 105, 205, 230, 255, 290);
    Image0->hide();
    const QString sheet =
        QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: %1; color: yellow; }")
            .arg(SkinEditColor(m_state).name());
    for (QComboBox* c : {ComboBox1, ComboBox2})
        c->setStyleSheet(sheet);
    for (TQorCardsButton* b : {ButtonMinus, ButtonPlus, Button1}) {
        b->setColorSB(DCards);
        b->setFontColour(SkinButtonFontColor(m_state));
    }
}

// The plain look's header, by header style.
void TFormRadio::drawHeader()
{
    QPainter p(&Image0->canvas());
    p.fillRect(Image0->canvas().rect(), palette().color(QPalette::Button));
    const int width = Image0->width();
    switch (std::clamp<int>(m_state.PlainCaptionStyle, 1, 3)) {
    case 1:
        p.drawImage(15, 0, GraphicsPng(QStringLiteral("Radio")));
        break;
    case 2: {
        p.drawImage(15, 0, OwnPng(QStringLiteral("GCap300")));
        QFont font(scaledFont(m_state, 40, true));
        p.setFont(font);
        TextOutShadow(QStringLiteral("RADIO"), 0, width, 10, p, Qt::yellow, 'c');
        break;
    }
    default:
        // Both pictures are stretched to 330 - 50 = 280 pixels, which centres them in the header
        // box.
        p.drawImage(QRect(25, 0, width - 50, 90), OwnPng(QStringLiteral("GLenta280x090")));
        p.drawImage(QRect(25, 6, width - 50, 80), GraphicsPng(QStringLiteral("GFormRadioL")));
    }
    // The painter must be finished before the box is refreshed from its canvas.
    p.end();
    Image0->refresh();
}

// Fills a box's canvas with the part of the dialog that lies beneath it, so transparent pictures
// blend in. The background is shifted by the box's own position: for a box at (5, 105) it is drawn
// from (-5, -105), and the canvas clips the rest.
void TFormRadio::paintBackground(QPainter& canvas, const QRect& place) const
{
    if (m_state.SkinnedDialogs && !m_background.isNull())
        canvas.drawImage(-place.left(), -place.top(), m_background);
    else
        canvas.fillRect(0, 0, place.width(), place.height(), palette().color(QPalette::Button));
}

void TFormRadio::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_state.SkinnedDialogs || m_background.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
}

// An absent, unreadable or oversized file gives an empty list with opened false, which lets
// callers tell it from a readable list without stations. The size is checked before reading, so an
// oversized file is not loaded into memory.
QList<extras::Station> TFormRadio::readStationList(bool& opened) const
{
    QFile file(m_store.stationListPath(m_state.RadioListFromServer));
    opened = file.open(QIODevice::ReadOnly) && file.size() <= m_store.settings().MaxListBytes;
    return opened ? extras::ParseStationList(file.readAll()) : QList<extras::Station>();
}

void TFormRadio::ComboBox1Click()
{
    const int index = std::clamp(ComboBox1->currentIndex(), 0, extras::RadioCountryCount - 1);
    m_state.Radio.KakStations = static_cast<std::uint8_t>(index);
    LoadStationList(index + 1);
}

void TFormRadio::ComboBox2Click()
{
    SelectStation();
}

// When the list cannot be read, both the box and the ids keep their former content. A saved
// station found by name is just marked and its stream is not touched.
void TFormRadio::LoadStationList(int filter)
{
    bool opened = false;
    const QList<extras::Station> stations = extras::StationsOfCountry(readStationList(opened), filter);
    if (!opened) return;
    ComboBox2->clear();
    m_ids.clear();
    const QPixmap flag = QPixmap::fromImage(
        m_flags[static_cast<std::size_t>(std::clamp(filter - 1, 0, extras::RadioCountryCount - 1))]);
    int chosen = -1;
    for (const extras::Station& s : stations) {
        ComboBox2->addItem(flag, s.name);
        m_ids.append(s.id);
        if (s.name == m_state.Radio.Name) chosen = ComboBox2->count() - 1;
    }
    fitPopup(ComboBox2);
    // With no match the first row is marked; on an empty box Qt keeps the index at -1.
    ComboBox2->setCurrentIndex(chosen >= 0 ? chosen : 0);
    // The first station of the new country becomes the real choice, which also moves a playing
    // stream to it. SelectStation reads the current row, so the index must be set before.
    if (chosen < 0 && !stations.isEmpty()) SelectStation();
    ComboBox2->setToolTip(m_state.Radio.Name);
}

// Reads the file again and finds the station by its id, since the box holds just names. The state
// stays as it was if the file cannot be read or no row is chosen.
void TFormRadio::SelectStation()
{
    bool opened = false;
    const QList<extras::Station> stations = readStationList(opened);
    const int index = ComboBox2->currentIndex();
    if (!opened || index < 0 || index >= m_ids.size()) return;
    TRadio& radio = m_state.Radio;
    // The standard logo is set first and replaced only if the station names its own, so the former
    // station's logo does not linger.
    radio.Resurs = DefaultLogo;
    for (const extras::Station& s : stations) {
        if (s.id != m_ids[index]) continue;
        radio.Name = s.name;
        radio.URL = s.url;
        radio.Country = s.country;
        if (!s.logo.isEmpty()) radio.Resurs = s.logo;
    }
    // The old stream is stopped in either case; with the radio off, the choice is stored and
    // nothing starts.
    extras::StopRadio();
    if (radio.Enabled) extras::StartRadio(radio);
    ComboBox2->setToolTip(radio.Name);
    DrawRadioPanel(1);
}

void TFormRadio::Image1Click()
{
    TRadio& radio = m_state.Radio;
    radio.Enabled = !radio.Enabled;
    if (radio.Enabled)
        extras::StartRadio(radio);
    else
        extras::StopRadio();
    DrawPowerButton(radio.Enabled ? 1 : 2);
}

void TFormRadio::changeVolume(int step)
{
    TRadio& radio = m_state.Radio;
    // The sum is computed as int and clamped before it is narrowed to a byte: 95 + 10 gives 100,
    // and 5 - 10 gives 0 instead of wrapping round.
    radio.Volume = static_cast<std::uint8_t>(std::clamp(radio.Volume + step, 0, 100));
    DrawRadioPanel(1);
    extras::radioPlayer().setVolume(radio.Volume);
}

void TFormRadio::ButtonPlusClick()
{
    changeVolume(10);
}

void TFormRadio::ButtonMinusClick()
{
    changeVolume(-10);
}

// Mode 0 only loads the power pictures; any other mode redraws the volume and the logo from the
// state. The inner blocks end each painter before its box is refreshed.
void TFormRadio::DrawRadioPanel(int mode)
{
    if (mode == 0) {
        m_powerOn = radioPng(QStringLiteral("RRADIO_MAING"));
        m_powerOff = radioPng(QStringLiteral("RRADIO_MAINR"));
        return;
    }
    {
        QPainter p(&Image3->canvas());
        paintBackground(p, Image3->geometry());
        // The picture number is padded to two digits, so 7 asks for RRADIO_VOLUME07.
        p.drawImage(
            0, 0,
            radioPng(QStringLiteral("RRADIO_VOLUME%1")
                         .arg(extras::VolumePictureNumber(m_state.Radio.Volume), 2, 10, QLatin1Char('0'))));
    }
    Image3->refresh();
    {
        QPainter p(&Image2->canvas());
        paintBackground(p, Image2->geometry());
        p.drawImage(0, 0, radioPng(QStringLiteral("RRADIO_RAMKA")));
        p.drawImage(15, 15, radioPng(m_state.Radio.Resurs));
    }
    Image2->refresh();
}

// State 1 draws the lit picture, any other value the dark one. It shows what it is told and does
// not change the radio.
void TFormRadio::DrawPowerButton(int state)
{
    {
        QPainter p(&Image1->canvas());
        paintBackground(p, Image1->geometry());
        p.drawImage(0, 0, state == 1 ? m_powerOn : m_powerOff);
    }
    Image1->refresh();
}
