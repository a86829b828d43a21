/*
 * Sets the window up from its constructor: the program folder goes into the shared state, then the
 * title in the current language, the fixed size and a grey background.
 */
#include "app/form1.h"

#include "platform/paths.h"
#include "shared/state.h"
#include "shared/words.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    FormCreate();
}

void TForm1::FormCreate()
{
    SharedState& s = shared();
    s.ProgramDir = platform::programDir();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(UWords::GameNames[s.Language]);
    setFixedSize(DesignWidth, DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
}
