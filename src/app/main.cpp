// The program block: the application, its title, the main window and the wait-for-players window.
#include <QApplication>

#include "app/form1.h"
#include "records/formwait.h"
#include "shared/formlink.h"
#include "shared/notice.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    setNoticeHandler([](const QString& line1, const QString& line2, const QString& line3) { ShowLink(line1, line2, line3); });
    int result = 0;
    {
        TForm1 form;
        CreateFormWait();
        form.show();
        result = QApplication::exec();
        DestroyFormWait();
    }
    return result;
}
