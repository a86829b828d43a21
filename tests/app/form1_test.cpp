#include "app/form1.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Form1, OpensWithTheDesignClientAreaAndClosesCleanly)
{
    TForm1 form;
    form.show();
    EXPECT_EQ(form.size(), QSize(760, 500));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bridge"));
    QTimer::singleShot(0, &form, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}
