#pragma once
// The main window: a fixed 760 x 500 client area that holds the title, the menu and the table.
#include <QWidget>

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 760;
    static constexpr int DesignHeight = 500;

    explicit TForm1(QWidget* parent = nullptr);

private:
    void FormCreate();
};
