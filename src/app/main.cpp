// The program block: the application, its title and the main window.
#include <QApplication>

#include "app/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
