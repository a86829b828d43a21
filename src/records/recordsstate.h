#pragma once
// The program-wide variables of the records subsystem: the current local player, the history's
// paths and the maker's distribution label. The main window owns it; window thread only.
//
// The member line's name, password field, deals and cycle score of the current player live in
// SharedState (PlayerName, PlayerPasswordField, PlayerDealsText, PlayerScoreText).
#include <QByteArray>
#include <QString>
#include <cstdint>

struct RecordsState
{
    // 1..5 a member line of the club file, 6 a new player, 7 a rated account match, 8 a tournament.
    std::uint8_t PlayerSlot = 0;
    // The password typed at login, padded to five characters; never written anywhere.
    QByteArray StoredPassword;
    bool LoginOk = false;
    // Set by SetHistoryPaths: the history folder and the file stem ("<folder>/Bridge_I").
    QString HistoryFolder, HistoryStem;
    // The distribution label that marks the maker's own build: no start report, no start save.
    QByteArray ReservedDistributionLabel = QByteArrayLiteral("QCB");
};
