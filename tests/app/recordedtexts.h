#pragma once
// The table's texts out, kept by way: the local network's relay, the tournament's frames and the
// host's deals to its guests.
#include <QByteArray>
#include <QList>

#include "app/appcalls.h"

class RecordedTexts : public app::AppCalls
{
  public:
    RecordedTexts(QList<QByteArray>& relayed, QList<QByteArray>& framed, QList<QByteArray>& dealt)
        : m_relayed(relayed), m_framed(framed), m_dealt(dealt)
    {
    }
    void RelayText(const QByteArray& text) override { m_relayed << text; }
    void SendTourFrame(const QByteArray& frame) override { m_framed << frame; }
    void SendDealToGuests(const QByteArray& deal) override { m_dealt << deal; }

  private:
    QList<QByteArray>& m_relayed;
    QList<QByteArray>& m_framed;
    QList<QByteArray>& m_dealt;
};
