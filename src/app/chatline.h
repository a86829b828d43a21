#pragma once
// The table's chat line in network and tournament play: the typed line goes to the other
// players and into the own message panel.
#include <QString>

class TForm1;

void SendChatLine(TForm1& form, const QString& line);
