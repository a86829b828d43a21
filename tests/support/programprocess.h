#pragma once
// The real program in a process of its own for one test, driven through its test control one
// command line at a time; killed at the end of the test if it still runs.
#include <QProcess>
#include <functional>

namespace programtest {

// Generous: only a hung program waits this long.
inline constexpr int WaitMs = 60000;

// The system's environment with the program on the offscreen platform, its folder under the
// test's own, the club at serverUrl and the test control on.
QProcessEnvironment programEnvironment(const QString& home, const QString& serverUrl);

class ProgramProcess
{
  public:
    ProgramProcess() = default;
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // False when it did not start. inChild runs in the new process before the program does.
    bool start(const QProcessEnvironment& env, const std::function<void()>& inChild = {});
    // Sends one command and reads its answer; nothing when none came in time. The tests assert on
    // each answer: a program that stopped answering ends the test at once.
    QByteArray command(const QByteArray& line);
    bool waitForFinished() { return m_process.waitForFinished(WaitMs); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }

  private:
    QProcess m_process;
};

} // namespace programtest
