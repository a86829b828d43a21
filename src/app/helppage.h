#pragma once
// The program's help: an HTML page for each translated language, installed with the program
// in the "help" folder of its data folder, opened in the browser.
#include <QString>

class TForm1;

namespace app {

// The page of the interface language, or the English page when the language has none;
// `translated` tells which.
QString HelpPagePath(int language, bool* translated = nullptr);
// The Help item: a language without its page is told so first; a missing page is reported.
void HelpClick(TForm1& form);

} // namespace app
