#pragma once
// The fresh club records files shipped with the program: a program folder that lacks one (a
// first run, or a folder made beforehand) is given it before anything is read.
#include <QString>

// The shipped files' folder: "records/" in the program's data folder.
QString freshRecordsDir();

// Creates `programDir` when needed and copies in each fresh file it lacks; a file that is there
// is never touched. True when the folder holds every record file afterwards.
bool seedProgramDir(const QString& programDir, const QString& freshDir = freshRecordsDir());
