#pragma once
// A request form: the name=value pairs of a posted body. Bodies come in two shapes from the game,
// percent-encoded fields and fields pasted as they stand in code page 1251; both read the same.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace server {

class Form
{
  public:
    // Names as sent; values decoded from code page 1251. The first of two equal names wins.
    QList<QPair<QByteArray, QString>> fields;

    bool has(QByteArrayView name) const;
    // The value of a field; an empty text (never a null one) when it is missing or has none, so
    // that a text field the sender left out is stored as empty.
    QString value(QByteArrayView name) const;
    // A decimal integer field within [min, max]; missing or malformed gives nothing.
    std::optional<qint64> integer(QByteArrayView name, qint64 min, qint64 max) const;
};

// Splits a body at '&' and each pair at its first '='; "%XX" and '+' are decoded, a '%' that
// starts no escape stays as it is. Never fails: a body that is no form gives a form without the
// fields any service asks for. A plain function over bytes, so that a fuzz target can drive it.
Form parseForm(QByteArrayView body);

} // namespace server
