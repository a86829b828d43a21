/*
 * Checks how the account file is parsed, written, read back and deleted, and how the password in
 * it is protected. The parameterised cases feed raw bytes to the parser, while the fixture works
 * on real files in a temporary folder. There a save writes the nick and a sealed password to one
 * file and the key to another beside it, so reading the password back needs both files. The
 * keyring is kept out of reach throughout, which makes the key file the path under test.
 */
#include "online/onlinesettings.h"
#include "online/passwordvault.h"
#include "online/userfile.h"
#include "platform/cp1251.h"
#include "platform/scrambler.h"
#include "support/envguard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace online;

namespace {

// One input for the parser with its expected outcome. The nick and pwc are compared only when read
// is true.
struct ParseCase
{
    const char* bytes;
    bool read;
    const char* nick;
    const char* pwc;
};

// GoogleTest finds this overload by the parameter's type and uses it to print a case.
// Percent-encoding keeps the line ends visible, so a CRLF shows as %0D%0A.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << QByteArray(c.bytes).toPercentEncoding().constData();
}

class ParseUserFile : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseUserFile, TakesTheExactHeaderOnly)
{
    const ParseCase& c = GetParam();
    const auto file = parseUserFile(QByteArray(c.bytes));
    ASSERT_EQ(file.has_value(), c.read) << c.bytes;
    // A refused file that was expected to be refused ends here, as there is nothing to
    // dereference.
    if (!file) return;
    EXPECT_EQ(file->Nick, QString(c.nick));
    EXPECT_EQ(file->PwC, QString(c.pwc));
}

// Both CRLF and LF end a line, and missing lines give empty strings. The header must match
// exactly: other letter case or a trailing blank makes the whole file unreadable.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseUserFile,
    ::testing::Values(ParseCase{"Qor User File\r\nAlex\r\nsealed:x\r\n", true, "Alex", "sealed:x"},
                      ParseCase{"Qor User File\nAlex\nabc\n", true, "Alex", "abc"},
                      ParseCase{"Qor User File\r\n", true, "", ""}, ParseCase{"Qor User File", true, "", ""},
                      ParseCase{"qor user file\r\nAlex\r\nabc\r\n", false, "", ""},
                      ParseCase{"Qor User File \r\nAlex\r\nabc\r\n", false, "", ""},
                      ParseCase{"", false, "", ""}, ParseCase{"\r\n", false, "", ""}));

class AccountFile : public ::testing::Test
{
  protected:
    QString path() const { return dir.filePath(QString::fromLatin1(UserFileName)); }
    QString keyPath() const { return dir.filePath(QStringLiteral("QorUser.key")); }
    // Returns the permission bits only. The structure starts zeroed, so a file that cannot be
    // examined gives 0 and fails a comparison with 0600.
    static mode_t modeOf(const QString& file)
    {
        struct stat st = {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return st.st_mode & 0777;
    }
    QByteArray bytesOf(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // No desktop keyring in the tests: the key file is used.
    EnvGuard noBus{"DBUS_SESSION_BUS_ADDRESS", QByteArray()};
    // Each test gets its own folder, removed with the account file and the key in it when the test
    // ends.
    QTemporaryDir dir;
    const OnlineSettings settings;
};

TEST_F(AccountFile, KeepsThePasswordOnlyInProtectedForm)
{
    const QString password = QStringLiteral("Se cr#et$9");
    ASSERT_TRUE(WriteUserFile(path(), "Alex_77", password));
    const QByteArray bytes = bytesOf(path());
    // The nick stays readable in the file; only the password line is sealed.
    EXPECT_TRUE(bytes.startsWith("Qor User File\r\nAlex_77\r\nsealed:"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("Se cr"));
    EXPECT_FALSE(bytesOf(keyPath()).contains("Se cr"));
    EXPECT_EQ(modeOf(path()), 0600u);
    EXPECT_EQ(modeOf(keyPath()), 0600u);

    const auto file = ReadUserFile(path());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Nick, QString("Alex_77"));
    EXPECT_TRUE(isProtectedForm(file->PwC));
    EXPECT_EQ(passwordOfStored(settings, path(), file->PwC), password);

    // A second save keeps the same key and still reads back.
    ASSERT_TRUE(WriteUserFile(path(), "Alex_77", "other"));
    EXPECT_EQ(passwordOfStored(settings, path(), ReadUserFile(path())->PwC), QString("other"));
}

TEST_F(AccountFile, RefusesAKeyOthersMayReadOrATamperedSeal)
{
    ASSERT_TRUE(WriteUserFile(path(), "Alex", "secret"));
    const QString pwc = ReadUserFile(path())->PwC;
    // A character in the middle of the seal: every one of its bits is data (near the end some
    // can be base64 padding, which would leave the seal as it was).
    QString tampered = pwc;
    const qsizetype middle = tampered.size() / 2;
    // Picks a letter that differs from the one in place: an 'A' becomes 'B' and anything else
    // becomes 'A', so the seal really changes.
    tampered[middle] = tampered[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_EQ(revealPassword(path(), tampered), std::nullopt);
    EXPECT_EQ(revealPassword(path(), QStringLiteral("sealed:!!")), std::nullopt);
    // This step comes last because a key with mode 0644 makes even the untouched seal unreadable.
    // Done earlier, it would hide why the two checks above fail.
    ASSERT_EQ(::chmod(QFile::encodeName(keyPath()).constData(), 0644), 0);
    EXPECT_EQ(revealPassword(path(), pwc), std::nullopt);
}

TEST_F(AccountFile, ReadsTheOlderScrambledForm)
{
    const QByteArray scrambled = EncodeText(platform::toCp1251(u"пароль1"), settings.AccountKey);
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is put together by hand, since WriteUserFile would store the protected form
    // instead.
    f.write("Qor User File\r\nAlex\r\n" + scrambled + "\r\n");
    f.close();
    const auto file = ReadUserFile(path());
    ASSERT_TRUE(file);
    EXPECT_FALSE(isProtectedForm(file->PwC));
    // passwordOfStored accepts both forms, so callers need not check first which one the file
    // holds.
    EXPECT_EQ(passwordOfStored(settings, path(), file->PwC), QString::fromUtf8("пароль1"));
    // The next save writes the protected form.
    ASSERT_TRUE(WriteUserFile(path(), file->Nick, *passwordOfStored(settings, path(), file->PwC)));
    EXPECT_FALSE(bytesOf(path()).contains(scrambled));
    EXPECT_TRUE(isProtectedForm(ReadUserFile(path())->PwC));
}

// A session bus that does not answer: the keyring is skipped and the key file takes the password.
TEST_F(AccountFile, FallsBackToTheKeyFileWhenNoKeyringAnswers)
{
    // Overrides the fixture's empty address for this test only. Nothing creates a socket at that
    // path, so a connection to it cannot succeed.
    EnvGuard deadBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(dir.filePath("no-bus")));
    ASSERT_TRUE(WriteUserFile(path(), "Alex", "secret"));
    const QString pwc = ReadUserFile(path())->PwC;
    EXPECT_TRUE(pwc.startsWith("sealed:"));
    EXPECT_EQ(passwordOfStored(settings, path(), pwc), QString("secret"));
    // A password marked as held by the keyring gives no value here; the key file is not tried in
    // its place.
    EXPECT_EQ(revealPassword(path(), QStringLiteral("keyring:")), std::nullopt);
}

TEST_F(AccountFile, DeleteRemovesTheFileAndItsKey)
{
    ASSERT_TRUE(WriteUserFile(path(), "Alex", "secret"));
    EXPECT_TRUE(DeleteUserFile(path()));
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QFile::exists(keyPath()));
    EXPECT_EQ(ReadUserFile(path()), std::nullopt);
    // Deleting a file that is already gone counts as success, so the call can be repeated.
    EXPECT_TRUE(DeleteUserFile(path()));
}

TEST_F(AccountFile, LiesInTheSharedParentFolder)
{
    // The last folder of BRIDGE_HOME is dropped and the file name is put in its parent. The
    // folders are not created here, as only the path is compared.
    EnvGuard home("BRIDGE_HOME", (dir.path() + QStringLiteral("/games/bridge")).toUtf8());
    EXPECT_EQ(userFilePath(), dir.path() + QStringLiteral("/games/QorUser.qor"));
    // A program folder just under the root keeps the file in the root.
    EnvGuard top("BRIDGE_HOME", "/bridge");
    // The parent of "/bridge" is "/" itself, and joining must not give a double slash.
    EXPECT_EQ(userFilePath(), QStringLiteral("/QorUser.qor"));
}

} // namespace
