// The program block: the application, its title, the main window with the hooks of every
// subsystem, and the wait-for-players window.
#include <QApplication>

#include "app/form1.h"
#include "app/installservices.h"
#include "records/formwait.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    int result = 0;
    {
        TForm1 form;
        app::InstallServices(form);
        CreateFormWait();
        form.show();
        result = QApplication::exec();
        DestroyFormWait();
    }
    return result;
}
