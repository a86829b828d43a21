/*
 * Draws a ready-made table picture and stamps a mark on the row of the current deal's board. The
 * constructor makes the fixed layout and loads the background; FormShow composes the map on
 * Image1's canvas at each show, so the mark follows the deal counter at that moment. ZoneMarkRect
 * alone ties board numbers to pixels and must agree with the table picture.
 */
#include "windows/match/zonemap.h"

#include <QPainter>
#include <QShowEvent>

#include "engine/board.h"
#include "engine/dealstate.h"
#include "look/cursors.h"
#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/appservices.h"
#include "state/state.h"
#include "words/words.h"

QRect ZoneMarkRect(int board)
{
    // The corner points are inclusive, so the mark is 26 by 26 pixels with rows 28 apart. Board 1
    // spans 57 to 82 vertically, and board 16 spans 477 to 502.
    return QRect(QPoint(44, 29 + 28 * board), QPoint(69, 54 + 28 * board));
}

TFormConv::TFormConv(const SharedState& state, const engine::DealState& deal, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_deal(deal)
{
    setObjectName(QStringLiteral("FormConv"));
    setFixedSize(ClientWidth, ClientHeight);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->place(QRect(5, 5, 284, 536));
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setGeometry(5, 545, 284, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormConv::Button1Click);
    // The map's background is the program's own picture, so both looks have it.
    LoadJpegFromLib(QStringLiteral("GFormZone"), QString(), m_background);
}

void TFormConv::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows made by the program redraw the map, not a restore by the window system.
    if (!event->spontaneous()) FormShow();
}

void TFormConv::FormShow()
{
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, pictures);
    ApplyDialogButton(m_state, Button1, Qt::white);
    setWindowTitle(UWords::ZoningMap[m_state.Language]);
    QImage& map = Image1->canvas();
    map.fill(Qt::white);
    QPainter p(&map);
    p.drawImage(0, 0, OwnPng(QStringLiteral("MapZone")));
    const int board = engine::boardOf(m_deal.DealCounter).Board;
    // Drawn after the table so that it lies on top, and scaled to the rectangle.
    p.drawImage(ZoneMarkRect(board), OwnPng(QStringLiteral("GOk")));
    // Ends painting on the canvas before the box is refreshed from it.
    p.end();
    Image1->refresh();
    ScreenCursors::instance().put(this, CursorOf(m_state, CursorKind::Plain));
    PlaceDialog(*this);
}

void TFormConv::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // If the background failed to load, the picture look is filled with the window colour too.
    if (PictureLook(m_state) && !m_background.isNull())
        p.drawImage(0, 0, m_background);
    else
        p.fillRect(rect(), palette().color(QPalette::Window));
}

void TFormConv::Button1Click()
{
    if (m_state.TouchEffectButtons) app::services().dialogs.TouchEffect(Button1);
    close();
}

void ShowZoneMap(QWidget* parent, const SharedState& state, const engine::DealState& deal)
{
    TFormConv form(state, deal, parent);
    form.exec();
}
