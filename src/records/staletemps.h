#pragma once
// A save killed between writing and renaming leaves its temporary copy beside the record file,
// named as platform::SafeFile names it: the file's name, a dot and six random letters
// ("Bridge_I0001.hst.eBeuKM"). Nothing else ever removes them.
#include <QStringList>

// Removes the temporary copies of the files named in `recordNames` in ProgramDir and of the
// history files in its History folder, and nothing else. The number removed.
int removeStaleSaveTemporaries(const QStringList& recordNames);
