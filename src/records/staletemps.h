#pragma once
// A save killed between writing and renaming leaves its temporary copy beside the file it
// replaces, named as platform::SafeFile names it: the file's name, a dot and six random letters
// ("Bridge_I0001.hst.eBeuKM"). Nothing else ever removes them.
#include <QList>
#include <QString>
#include <QStringList>

struct SharedState;

// The files the program replaces in one folder, as regular expressions of their whole names.
struct ReplacedFiles
{
    QString folder;
    QStringList namePatterns;
};

// The names as patterns that match exactly them.
QStringList exactNames(const QStringList& names);

// Removes the temporary copies of the files named in `recordNames` in ProgramDir and of the
// history files in its History folder, and nothing else. The number removed.
int removeStaleSaveTemporaries(const SharedState& s, const QStringList& recordNames);
// Removes the temporary copies of the files of each place, and nothing else (a folder that is
// not there has none). The number removed.
int removeStaleSaveTemporaries(const QList<ReplacedFiles>& places);
