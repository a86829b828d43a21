// The program block: the application, its title, the main window and the wait-for-players window.
#include <QApplication>
#include <QMessageBox>

#include "app/form1.h"
#include "records/formwait.h"
#include "records/notice.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bridge"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bridge"));
    records::setNoticeHandler([](const QString& line1, const QString& line2, const QString& line3) {
        QMessageBox::information(nullptr, QStringLiteral("Bridge"), QStringList{line1, line2, line3}.join(QLatin1Char('\n')).trimmed());
    });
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
