#pragma once
// The hidden key code of the network table: while the chat's send button has the focus, the
// keys typed there are collected, and when they read as the code (a setting) the hands at screen
// positions 1 and 2 turn face up, or face down again.
#include <QObject>
#include <QString>

struct ServiceSettings;
struct SharedState;
class TableView;

class HiddenHandsKey : public QObject
{
    Q_OBJECT
  public:
    // Watches the table's send button; a child of it. The code is read from the service
    // settings at every key.
    explicit HiddenHandsKey(SharedState& state, const ServiceSettings& services, TableView& table);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void type(const QString& text);

    SharedState& m_state;
    const ServiceSettings& m_services;
    TableView& m_table;
    QString m_typed;
};
