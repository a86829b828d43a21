#pragma once
// The holiday calendar's pages as the main screen holds them: eight 60 x 100 pictures with their
// tooltips. Page 1 (the date) is TB[0], page 2 (the Chinese year) TB[1], holidays from TB[2].
#include <QImage>
#include <QString>
#include <array>

struct TInfoCal
{
    static constexpr int Pages = 8;
    std::array<QImage, Pages> TB;
    std::array<QString, Pages> Hint;
};
