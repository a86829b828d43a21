#pragma once
// A fixture for the picture tests: a state of its own, ProgramDir is an empty folder of its own,
// notices are collected instead of logged, and the packs are those of the build unless a test
// takes them away.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "state/notice.h"
#include "state/services.h"
#include "state/state.h"

class PictureTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_oldData = qgetenv("BRIDGE_DATA_DIR");
        m_oldHome = qgetenv("BRIDGE_HOME");
        buildData = platform::programDataDir();
        QDir().mkpath(m_root.path() + QStringLiteral("/games/bridge"));
        qputenv("BRIDGE_HOME", (m_root.path() + QStringLiteral("/games/bridge")).toLocal8Bit());
        sharedServices().ShowNotice = [this](const QString& a, const QString& b, const QString& c) {
            notices << (a + b + c);
        };
    }

    void TearDown() override
    {
        sharedServices() = SharedServices{};
        qputenv("BRIDGE_DATA_DIR", m_oldData);
        qputenv("BRIDGE_HOME", m_oldHome);
    }

    // The program finds only the named packs of the build (in an empty data folder of its own).
    void keepOnlyPacks(const QStringList& packs)
    {
        const QString data = dataDir();
        QDir().mkpath(data);
        for (const QString& pack : packs)
            QFile::copy(buildData + pack, data + pack);
        qputenv("BRIDGE_DATA_DIR", data.toLocal8Bit());
    }
    void removeEveryPack() { keepOnlyPacks({}); }
    QString dataDir() const { return m_root.path() + QStringLiteral("/data/"); }

    QString buildData; // the build's pack folder, with a trailing '/'

    QStringList notices;

    SharedState state;

  private:
    QTemporaryDir m_root;
    QByteArray m_oldData, m_oldHome;
};
