#pragma once
// The lobby's hold on the own seat's tournament table: the seat's connection taken, left or given
// back, its error, and the first deal of a match, which closes the lobby. The main window's
// tournament table (app/tourtable.h) is the one implementation.
#include <QObject>
#include <QString>

namespace app {

class TourSeat : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

    // Takes the seat's connection: table n's server at host, port.
    virtual void open(const QString& host, int port, int seat, int table) = 0;
    // Leaves a seat taken before the match: "disA", then the connection closes.
    virtual void leaveSeat() = 0;
    // The lobby gave the seat back without the player: the connection closes, nothing is sent.
    virtual void release() = 0;
    // The connection failed with an error; the lobby releases the seat and clears it.
    virtual bool netError() const = 0;
    virtual void clearNetError() = 0;

  signals:
    // A deal came; the first of a match closes the lobby.
    void dealArrived(bool firstOfMatch);
};

} // namespace app
