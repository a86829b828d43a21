#pragma once
// Every file and folder under a root with its bytes and mode, to show that a run left a folder
// exactly as it was, and to put one back.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

struct FileEntry
{
    QByteArray bytes; // empty for a folder
    QFile::Permissions permissions;
    bool operator==(const FileEntry&) const = default;
};
// By relative path; a folder's path ends in '/'.
using FileTree = QMap<QString, FileEntry>;

// The tree under root, without the entries named in leftOut.
FileTree treeOf(const QString& root, const QStringList& leftOut = {});
// Empties root and lays the tree there again; false when any step failed.
bool restoreTree(const QString& root, const FileTree& tree);
// What differs from before to after, one entry after the other, for a failure message.
std::string treeDifferences(const FileTree& before, const FileTree& after);
