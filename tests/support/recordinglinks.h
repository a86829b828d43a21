#pragma once
// A fixture whose link opener only records the links it is asked to open.
#include <vector>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/linkopener.h"

class RecordingLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::setLinkOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
    }
    void TearDown() override { platform::setLinkOpener({}); }

    std::vector<QString> opened;
};
