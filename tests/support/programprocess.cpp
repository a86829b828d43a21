/*
 * Runs the program as a child process and talks to it line by line over its standard input and
 * output. Its settings must be in place before the start, as a running process no longer takes
 * them up.
 */
#include "support/programprocess.h"

namespace programtest {

QProcessEnvironment programEnvironment(const QString& home, const QString& serverUrl)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRIDGE_HOME"), home);
    env.insert(QStringLiteral("BRIDGE_SERVER_URL"), serverUrl);
    env.insert(QStringLiteral("BRIDGE_TEST_CONTROL"), QStringLiteral("1"));
    return env;
}

ProgramProcess::~ProgramProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ProgramProcess::start(const QProcessEnvironment& env, const std::function<void()>& inChild)
{
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (inChild) m_process.setChildProcessModifier(inChild);
    m_process.start(QStringLiteral(BRIDGE_PROGRAM), {});
    return m_process.waitForStarted(WaitMs);
}

QByteArray ProgramProcess::command(const QByteArray& line)
{
    m_process.write(line + '\n');
    // A read may bring only part of a line, so this waits for a whole one; each wait gets the full
    // WaitMs anew.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(WaitMs)) return {};
    return m_process.readLine().trimmed();
}

} // namespace programtest
