#include "advertlist.h"

#include <QFile>

namespace server {
namespace {

constexpr qint64 MaxListBytes = 1024 * 1024;

} // namespace

Reply advertList(const QString& file)
{
    QFile f(file);
    QByteArray text = QByteArrayLiteral("SecAdv0000=000##\n");
    if (f.open(QIODevice::ReadOnly) && f.size() <= MaxListBytes) text = f.readAll();
    return {200, text, "text/plain; charset=utf-8"};
}

} // namespace server
