#pragma once
// A fixture whose link opener only records the links it is asked to open.
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>
#include <vector>

#include "platform/services.h"

class RecordingLinks : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::services().OpenLink = [this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        };
    }
    void TearDown() override { platform::services() = {}; }

    std::vector<QString> opened;
};
