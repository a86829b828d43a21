#pragma once
// The colours of the main menu's list panels and the medals of its three best: called by the
// menu screen and the options dialog whenever the buttons' look or the window size changes.
#include <QColor>

struct MainScreenControls;

// Text colour of the three list panels, and of the header panel in the classic look.
QColor ListPanelTextColour(bool newButtons);
QColor HeaderPanelTextColour(bool newButtons);

// Panel1..Panel3 in their colour with the medals "GMEDAL01".."GMEDAL03" from a window scale of
// 1.6 with the new buttons, without them otherwise; Panel4's colour in the classic look
// (interfaceLook 0).
void ShowMedals(MainScreenControls& c, bool newButtons, int interfaceLook, double windowScale);
