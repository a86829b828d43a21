/*
 * Shows and edits the player's nick, city, country and sex, writing changes into the shared state
 * as they are made and not on closing. Nick and city are saved together, and just while both pass
 * their check; country and sex are saved at once. Construction builds the controls and loads the
 * pictures; the show event then picks the plain or the picture layout, sets texts and fonts and
 * loads the values, in that order. m_accepted links typing to closing: while it is false the
 * button is disabled and reject() keeps the window open.
 */
#include "windows/club/passportdialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/draw.h"
#include "look/fontscale.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/countries.h"
#include "online/nickrules.h"
#include "state/state.h"
#include "windows/club/accountlook.h"
#include "windows/club/keyfilter.h"
#include "words/words.h"

using namespace online::ui;

namespace {

constexpr int PlainWidth = 265, SkinnedWidth = 290, SkinnedHeight = 460;
// The icon strip of the picture look: 31 frames.
constexpr int IconFrames = 31;

const QColor Maroon(128, 0, 0);

// Design tops before the header shift: labels, edits, lists, button.
struct Tops
{
    int label1 = 65, edit1 = 90, label2 = 125, combo1 = 150, combo2 = 175, label3 = 205, edit2 = 230,
        label4 = 265, combo3 = 290, button = 325;
};

PictureBox* picture(QWidget* parent, const QRect& at)
{
    auto* box = new PictureBox(parent);
    box->place(at);
    return box;
}

QComboBox* list(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    return combo;
}

} // namespace

TFormServerInfo::TFormServerInfo(SharedState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("FormServerInfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    Image0 = picture(this, QRect(60, 5, 150, 48));
    Image1 = picture(this, QRect(5, 5, 48, 48));
    Image3 = picture(this, QRect(215, 90, 24, 24));
    Image4 = picture(this, QRect(215, 230, 24, 24));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(online::NickMaxLength);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(online::CityMaxLength);
    ComboBox1 = list(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = list(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox3 = list(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("background:#ff0000"));
    Timer48 = new QTimer(this);
    Timer48->setInterval(75);

    // Result 1 of the check means a refused character. The filters created below need no owner
    // here, since each takes its edit as parent.
    const auto refuse = [](QChar c) { return online::CheckNickText(QString(c), 0) == 1; };
    new KeyFilter(Edit1, refuse);
    new KeyFilter(Edit2, refuse);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { EditChange(1); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { EditChange(2); });
    // QComboBox sends activated for a choice by the user and not for setCurrentIndex or a refill,
    // so fillCountryCombos can change the lists without calling these handlers again.
    connect(ComboBox1, &QComboBox::activated, this, &TFormServerInfo::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TFormServerInfo::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFormServerInfo::ComboBox3Change);
    connect(Button1, &QPushButton::clicked, this, &TFormServerInfo::Button1Click);
    connect(Timer48, &QTimer::timeout, this, &TFormServerInfo::Timer48Timer);
    FormCreate();
}

void TFormServerInfo::FormCreate()
{
    m_background = GraphicsJpeg(QStringLiteral("GFormPass"));
    // This has to come before FormShow, which asks PictureLook for the layout to use.
    if (m_background.isNull()) DropPictureLook(m_state);
    m_frame = GraphicsPng(QStringLiteral("GFormPass") + PictureLanguage(m_state));
    m_iconStrip = GraphicsPng(QStringLiteral("GIcon48Pass"));
}

void TFormServerInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading again then would replace a typed but not yet accepted nick or city with
    // the saved one.
    if (event->spontaneous()) return;
    FormShow();
    // Comes last because FormShow sets the window's size.
    PlaceDialog(*this);
}

// The order matters: SetLamp copies the background at the lamp's position, so the layout comes
// first, and applyTexts refills ComboBox3, so its index is set afterwards.
void TFormServerInfo::FormShow()
{
    SharedState& s = m_state;
    // 1. Cursors.
    applyFormCursors(m_state, *this);
    // 2-3. The look.
    if (PictureLook(m_state))
        placeSkinned();
    else
        placePlain();
    // 4-5. Texts and fonts.
    applyTexts();
    applyFonts();
    // 6-7. The passport into the controls.
    {
        // Without the blockers, setting the nick would run EditChange while Edit2 still held its
        // former text, and an accepted pair would write that text over s.City before it was read.
        const QSignalBlocker a(Edit1), b(Edit2);
        Edit1->setText(s.Nick);
        Edit2->setText(s.City);
    }
    const int nick = online::CheckNickText(Edit1->text(), 1), city = online::CheckNickText(Edit2->text(), 2);
    SetLamp(1, nick);
    SetLamp(2, city);
    m_accepted = nick >= 2 && city >= 2;
    // A value other than "M", an empty one included, selects the second entry; the saved text
    // itself stays unchanged until the user picks an entry.
    ComboBox3->setCurrentIndex(s.Sex == QLatin1String("M") ? 0 : 1);
    fillCountryCombos(*ComboBox1, *ComboBox2, s.Country, s.Language);
    // 8. The button and the icon.
    Button1->setEnabled(m_accepted);
    Button1->setNewStyle(s.NewButtons);
    Button1->update();
    if (PictureLook(m_state)) Timer48->start();
}

// The caption style moves the controls under the header down by its shift. With style 2 the button
// stands at 325 + 15 = 340 and ends at 370 in a window 380 high; styles 1 and 3 leave the same 10
// pixels below it.
void TFormServerInfo::placePlain()
{
    // The clamp keeps style - 1 inside the three-entry tables: a stored 0 counts as style 1, a 7
    // as style 3.
    const int style = std::clamp<int>(m_state.PlainCaptionStyle, 1, 3);
    static constexpr int heights[] = {365, 380, 405}, shifts[] = {0, 15, 40};
    const int shift = shifts[style - 1];
    setFixedSize(PlainWidth, heights[style - 1]);
    setLookColour(*this, false);
    Button1->setColorSB(DRed);
    Button1->setFontColour(Qt::white);
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->show();
    const Tops t;
    const auto at = [&](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y + shift, width, height);
    };
    at(Label1, 40, t.label1, 220, 26);
    at(Edit1, 40, t.edit1, 170, 26);
    at(Image3, 215, t.edit1, 24, 24);
    at(Label2, 40, t.label2, 220, 26);
    at(ComboBox1, 40, t.combo1, 200, 24);
    at(ComboBox2, 40, t.combo2, 200, 24);
    at(Label3, 40, t.label3, 220, 26);
    at(Edit2, 40, t.edit2, 170, 26);
    at(Image4, 215, t.edit2, 24, 24);
    at(Label4, 40, t.label4, 220, 26);
    at(ComboBox3, 40, t.combo3, 200, 24);
    at(Button1, 5, t.button, 255, 30);
    // The stripe ends one pixel above Label1 in all three styles: for style 3, 98 + 6 = 104 and
    // the label stands at 65 + 40 = 105.
    static constexpr int iconTops[] = {5, 13, 25}, headerHeights[] = {48, 64, 90}, panelTops[] = {58, 73, 98};
    Image1->place(QRect(5, iconTops[style - 1], 48, 48));
    Image0->place(QRect(60, 0, 150, headerHeights[style - 1]));
    Panel1->setGeometry(5, panelTops[style - 1], 255, 6);
    drawCaptionIcon(*Image1, QStringLiteral("Earth48"));
    drawHeader(style);
}

void TFormServerInfo::drawHeader(int style)
{
    QImage& canvas = Image0->canvas();
    canvas.fill(palette().color(QPalette::Button));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString title = AccountWords::Passport[m_state.Language];
    if (style == 1) {
        const QImage header =
            drawHeaderPicture(m_state, p, QStringLiteral("Passport") + PictureLanguage(m_state), false);
        drawBandTitle(p, title, header.width(), header.height());
    } else if (style == 2) {
        p.drawImage(QRect(0, 0, 150, 64), OwnPng(QStringLiteral("GCap150")));
        drawRibbonTitle(m_state, p, title, 30, 0, 150, 15, 136);
    } else {
        p.drawImage(QRect(0, 0, 150, 90), OwnPng(QStringLiteral("GLenta280x090")));
        // Drawn 180 wide from x = -15 into a box 150 wide, so 15 pixels fall off at each side.
        p.drawImage(QRect(-15, 0, 180, 90),
                    GraphicsPng(QStringLiteral("GFormPass") + PictureLanguage(m_state)));
        drawBandTitle(p, title, 150, 90);
    }
    // The painter has to let go of the image before refresh shows it.
    p.end();
    Image0->refresh();
}

// The caption and the icon are painted on the dialog itself by paintEvent, so their boxes and the
// stripe are hidden. The -10 and the shift of 110 put the controls 100 pixels below their design
// tops: Edit1 goes from 90 to 190, and the button runs from 425 to 455 in a window 460 high.
void TFormServerInfo::placeSkinned()
{
    setFixedSize(SkinnedWidth, SkinnedHeight);
    setLookColour(*this, true);
    for (QWidget* w : std::initializer_list<QWidget*>{Image0, Image1, Panel1})
        w->hide();
    Button1->setColorSB(DCards);
    Button1->setFontColour(QColor(200, 175, 50));
    const QString field = QStringLiteral("background:rgb(136,0,226);color:yellow;font-weight:bold");
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, ComboBox1, ComboBox2, ComboBox3})
        w->setStyleSheet(field);
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        l->setStyleSheet(QStringLiteral("color:rgb(200,175,50)"));
    // Under the caption band and the turning icon.
    const int shift = 110;
    const Tops t;
    const auto at = [&](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y + shift, width, height);
    };
    at(Label1, 50, t.label1 - 10, 220, 26);
    at(Edit1, 50, t.edit1 - 10, 170, 26);
    at(Image3, 225, t.edit1 - 10, 24, 24);
    at(Label2, 50, t.label2 - 10, 220, 26);
    at(ComboBox1, 50, t.combo1 - 10, 200, 24);
    at(ComboBox2, 50, t.combo2 - 10, 200, 24);
    at(Label3, 50, t.label3 - 10, 220, 26);
    at(Edit2, 50, t.edit2 - 10, 170, 26);
    at(Image4, 225, t.edit2 - 10, 24, 24);
    at(Label4, 50, t.label4 - 10, 220, 26);
    at(ComboBox3, 50, t.combo3 - 10, 200, 24);
    at(Button1, 17, t.button - 10, 255, 30);
}

void TFormServerInfo::applyTexts()
{
    const int lang = m_state.Language;
    const QString colon = QStringLiteral(":");
    setWindowTitle(AccountWords::Passport[lang]);
    Label1->setText(AccountWords::Nick[lang] + colon);
    Label2->setText(AccountWords::Country[lang] + colon);
    Label3->setText(AccountWords::City[lang] + colon);
    Label4->setText(AccountWords::Sex[lang] + colon);
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    const QSignalBlocker b(ComboBox3);
    ComboBox3->clear();
    // ComboBox3Change and FormShow rely on this order: index 0 stands for "M", index 1 for "W".
    ComboBox3->addItems({AccountWords::Male[lang], AccountWords::Female[lang]});
}

void TFormServerInfo::applyFonts()
{
    QFont big(m_state.FontSlot[FontSerif]);
    // QFont takes no pixel size below 1, so a result of 0 from a small FontPercent is raised to 1.
    big.setPixelSize(std::max(1, ScaleFontSize(24, QStringLiteral("serif"), m_state.FontPercent)));
    QFont small = big;
    small.setPixelSize(std::max(1, ScaleFontSize(16, QStringLiteral("serif"), m_state.FontPercent)));
    setFont(big);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) {
        l->setFont(big);
        // The picture look got its colours in placeSkinned, which ran earlier; a style sheet set
        // here would replace them.
        if (!PictureLook(m_state)) l->setStyleSheet(QStringLiteral("color:maroon"));
    }
    QFont bold = big;
    bold.setBold(true);
    Button1->setFont(bold);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, ComboBox1, ComboBox2, ComboBox3}) {
        w->setFont(small);
        if (!PictureLook(m_state)) w->setStyleSheet(QStringLiteral("color:red"));
    }
}

// Repaints the lamp of field 1 (nick) or 2 (city) for a check result. The background goes in first
// to cover the former lamp; in the picture look it is the piece of m_background that the lamp
// hides, for Image3 the one at (225, 190).
void TFormServerInfo::SetLamp(int field, int result)
{
    PictureBox* lamp = field == 1 ? Image3 : Image4;
    QImage& canvas = lamp->canvas();
    QPainter p(&canvas);
    if (PictureLook(m_state) && !m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background, QRect(lamp->pos(), canvas.size()));
    else
        p.fillRect(canvas.rect(), palette().color(QPalette::Button));
    p.drawImage(0, 0, lampPicture(result));
    p.end();
    lamp->refresh();
}

// Both texts are checked although one lamp is redrawn, because saving and the button depend on the
// pair. With nick 2 and city 1, nothing is written and the state keeps the nick and city it had.
void TFormServerInfo::EditChange(int field)
{
    const int nick = online::CheckNickText(Edit1->text(), 1), city = online::CheckNickText(Edit2->text(), 2);
    SetLamp(field, field == 1 ? nick : city);
    m_accepted = nick >= 2 && city >= 2;
    if (m_accepted) {
        m_state.Nick = Edit1->text().left(online::NickMaxLength);
        m_state.City = Edit2->text().left(online::CityMaxLength);
    }
    Button1->setEnabled(m_accepted);
}

// Continents count from 1 and countries from 0, so the third entry gives {3, 0}. The former
// country is dropped even when the same continent is picked again, since activated is sent then
// too.
void TFormServerInfo::ComboBox1Change(int index)
{
    m_state.Country = online::countryCodeText({index + 1, 0});
    fillCountryCombos(*ComboBox1, *ComboBox2, m_state.Country, m_state.Language);
}

// Keeps the continent of the saved code and replaces the country; a code that cannot be parsed
// counts as a default CountryCode.
void TFormServerInfo::ComboBox2Change(int index)
{
    const online::CountryCode code =
        online::parseCountryCode(m_state.Country).value_or(online::CountryCode{});
    m_state.Country = online::countryCodeText({code.continent, index});
}

void TFormServerInfo::ComboBox3Change(int index)
{
    m_state.Sex = index == 0 ? QStringLiteral("M") : QStringLiteral("W");
}

// Nothing is saved here, as the values are already in the state. QDialog's close event calls
// reject(), so the button passes the same check as Esc and the title bar's close button.
void TFormServerInfo::Button1Click()
{
    if (m_state.TouchEffectButtons) uiServices().TouchEffect(Button1);
    close();
}

// While the pair is not accepted the base reject is not called, so the dialog stays visible and
// QDialog ignores the close event.
void TFormServerInfo::reject()
{
    if (m_accepted) return QDialog::reject();
    (online::CheckNickText(Edit1->text(), 1) == 1 ? Edit1 : Edit2)->setFocus();
}

void TFormServerInfo::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state)) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
    p.drawImage(0, 0, m_frame);
    drawBandTitle(p, AccountWords::Passport[m_state.Language], m_frame.width(), m_frame.height());
    // Frame n starts at n * 48, so the last one, 30, starts at 1440 and the strip has to be 1488
    // pixels wide.
    if (!m_iconStrip.isNull()) p.drawImage(QPoint(127, 63), m_iconStrip, QRect(m_iconFrame * 48, 0, 48, 48));
}

void TFormServerInfo::Timer48Timer()
{
    m_iconFrame = (m_iconFrame + 1) % IconFrames;
    update(QRect(127, 63, 48, 48));
}

void ShowPassport(SharedState& state, QWidget* parent)
{
    auto* dialog = new TFormServerInfo(state, parent);
    // With WA_DeleteOnClose set, exec deletes the dialog before it returns, so the pointer must
    // not be used after this call.
    dialog->exec();
}
