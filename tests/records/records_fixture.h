#pragma once
// A fresh program folder, a fresh state handed to the routines and windows under test and a
// record of the shown notices per test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "records/notice.h"
#include "records/recordsstate.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"

class RecordsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        services.ConfigPageAddress.clear(); // no test reaches a real page
        services.Timeouts = {1000, 400};
        services.StartupTimeouts = {1000, 400};
        resetState();
        sharedServices().ShowNotice = [this](const QString& a, const QString& b, const QString& c) {
            QStringList parts{a};
            if (!b.isEmpty()) parts << b;
            if (!c.isEmpty()) parts << c;
            notices << parts.join(QLatin1Char('\n'));
        };
    }
    void TearDown() override { sharedServices() = SharedServices{}; }

    // A fresh state in the test's program folder.
    void resetState()
    {
        state = SharedState{};
        recordState = RecordsState{};
        state.ProgramDir = m_dir.path() + QLatin1Char('/');
    }
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray joinLines(const QList<QByteArray>& lines)
    {
        QByteArray out;
        for (const QByteArray& l : lines)
            out += l + "\r\n";
        return out;
    }

    QStringList notices;
    SharedState state;
    RecordsState recordState;
    ServiceSettings services;

  private:
    QTemporaryDir m_dir;
};
