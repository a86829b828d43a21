#pragma once
// The first run: the program folder does not exist yet, so it is made and given the fresh club
// records files shipped with the program.
#include <QString>

// The shipped files' folder: "records/" in the program's data folder.
QString freshRecordsDir();

// Creates `programDir` and copies the fresh files into it, when it does not exist yet. True
// when the folder exists and holds what was shipped afterwards.
bool seedProgramDir(const QString& programDir, const QString& freshDir = freshRecordsDir());
