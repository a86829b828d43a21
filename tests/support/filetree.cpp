#include "support/filetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

constexpr QDir::Filters Everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

} // namespace

FileTree treeOf(const QString& root, const QStringList& leftOut)
{
    FileTree tree;
    const QDir base(root);
    QDirIterator it(root, Everything, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = base.relativeFilePath(info.filePath());
        if (leftOut.contains(name)) continue;
        if (info.isDir()) {
            tree.insert(name + QLatin1Char('/'), {{}, info.permissions()});
            continue;
        }
        QFile f(info.filePath());
        tree.insert(name, {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)"),
                           info.permissions()});
    }
    return tree;
}

bool restoreTree(const QString& root, const FileTree& tree)
{
    QDir dir(root);
    for (const QString& name : dir.entryList(Everything)) {
        const QString path = dir.filePath(name);
        if (!(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path))) return false;
    }
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = dir.filePath(it.key());
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path)) return false;
            continue;
        }
        QFile f(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !f.open(QIODevice::WriteOnly) ||
            f.write(it.value().bytes) != it.value().bytes.size() || !f.setPermissions(it.value().permissions))
            return false;
    }
    return true;
}

std::string treeDifferences(const FileTree& before, const FileTree& after)
{
    QStringList out;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key())) {
            out << it.key() + QStringLiteral(" is gone");
            continue;
        }
        const FileEntry& now = after[it.key()];
        if (now.bytes != it.value().bytes)
            out << it.key() +
                       QStringLiteral(" %1 -> %2 bytes").arg(it.value().bytes.size()).arg(now.bytes.size());
        if (now.permissions != it.value().permissions)
            out << it.key() + QStringLiteral(" mode %1 -> %2")
                                  .arg(int(it.value().permissions), 0, 16)
                                  .arg(int(now.permissions), 0, 16);
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key())) out << it.key() + QStringLiteral(" was added");
    return out.join(QStringLiteral("; ")).toStdString();
}
