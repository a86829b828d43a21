#pragma once
// How the loaders report a missing pack or file: through sharedServices().ShowNotice
// (state/services.h), the notice dialog once the program has started, else the log.
#include <QString>

void showNotice(const QString& line1, const QString& line2 = {}, const QString& line3 = {});
// The word row "Can`t find the file" in the language, a blank and the file name.
void noticeMissingFile(int language, const QString& fileName);
