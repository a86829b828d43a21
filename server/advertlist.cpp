/*
 * Serves two text lists from files read anew on every call, with a fixed empty list standing in
 * when a file cannot be used.
 */
#include "advertlist.h"

#include <QFile>

namespace server {
namespace {

constexpr qint64 MaxListBytes = 1024 * 1024;

Reply listOrDefault(const QString& file, const QByteArray& fallback)
{
    QFile f(file);
    QByteArray text = fallback;
    // A file over 1 MiB gets the fallback too.
    if (f.open(QIODevice::ReadOnly) && f.size() <= MaxListBytes) text = f.readAll();
    return {200, text, "text/plain; charset=utf-8"};
}

} // namespace

Reply advertList(const QString& file)
{
    return listOrDefault(file, QByteArrayLiteral("SecAdv0000=000##\n"));
}

Reply newsList(const QString& file)
{
    return listOrDefault(file, QByteArrayLiteral("QorNews00000\n"));
}

} // namespace server
