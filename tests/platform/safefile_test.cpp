// The one file writer: what it leaves on disk when it succeeds and when any step fails.
#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SafeFileTest : public ::testing::Test
{
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    mode_t modeOf(const QString& name) const
    {
        struct stat st = {};
        ::stat(QFile::encodeName(path(name)).constData(), &st);
        return st.st_mode & 07777;
    }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
};

TEST_F(SafeFileTest, ReplacesTheFileWholeAndLeavesNothingBeside)
{
    write("f.txt", "an older and longer text");
    const platform::WriteResult result = platform::replaceFile(path("f.txt"), "new");
    EXPECT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(read("f.txt"), "new");
    EXPECT_EQ(entries(), QStringList{"f.txt"});

    EXPECT_TRUE(platform::replaceFile(path("fresh.txt"), ""));
    EXPECT_EQ(read("fresh.txt"), "");
}

// The mode of the file replaced stays; asked-for permissions hold whatever the old file had.
TEST_F(SafeFileTest, KeepsTheOldModeUnlessOneIsAskedFor)
{
    write("kept", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path("kept")).constData(), 0640), 0);
    ASSERT_TRUE(platform::replaceFile(path("kept"), "new"));
    EXPECT_EQ(modeOf("kept"), 0640u);

    write("secret", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path("secret")).constData(), 0644), 0);
    ASSERT_TRUE(platform::replaceFile(path("secret"), "new", 0600));
    EXPECT_EQ(modeOf("secret"), 0600u);
}

// Each failing step: the old file as it was, no temporary, and a reason.
TEST_F(SafeFileTest, AFailureLeavesTheOldFileAndNoTemporary)
{
    write("f.txt", "old");
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/inside")); // a folder that a rename cannot replace
    struct Case
    {
        const char* what;
        QString target;
    };
    for (const Case& c : {Case{"no folder", path("absent/f.txt")}, Case{"rename refused", path("taken")}}) {
        const platform::WriteResult result = platform::replaceFile(c.target, "new");
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
        EXPECT_EQ(read("f.txt"), "old") << c.what;
        EXPECT_EQ(entries(), (QStringList{"f.txt", "taken"})) << c.what;
    }
}

// Without the syncs (the fuzz targets' saves) the file is still replaced whole through a
// temporary, and a failure still leaves the old one.
TEST_F(SafeFileTest, WritesWithoutSyncsStillReplaceWholeOrNotAtAll)
{
    write("f.txt", "an older and longer text");
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/inside"));
    platform::setDurableWrites(false);
    const bool replaced = platform::replaceFile(path("f.txt"), "new").ok();
    const bool refused = !platform::replaceFile(path("taken"), "new").ok();
    platform::setDurableWrites(true);

    EXPECT_TRUE(replaced);
    EXPECT_TRUE(refused);
    EXPECT_EQ(read("f.txt"), "new");
    EXPECT_EQ(entries(), (QStringList{"f.txt", "taken"}));
}

// A file written in steps: the target stays until commit, a dropped file leaves nothing, and
// the temporary is named as the start-up clean-up expects.
TEST_F(SafeFileTest, StepsTouchTheTargetOnlyAtCommit)
{
    write("pack", "old");
    {
        platform::SafeFile file(path("pack"));
        ASSERT_TRUE(file.open());
        const QString temporary = QFileInfo(file.temporaryPath()).fileName();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^pack%1$").arg(platform::SafeFileTemporarySuffix))
                        .match(temporary)
                        .hasMatch())
            << qPrintable(temporary);
        ASSERT_TRUE(file.write("new "));
        ASSERT_TRUE(file.write("bytes"));
        EXPECT_EQ(read("pack"), "old");
    }
    EXPECT_EQ(entries(), QStringList{"pack"});

    platform::SafeFile file(path("pack"));
    ASSERT_TRUE(file.open() && file.write("film"));
    ASSERT_TRUE(file.commit(path("game.gif")));
    EXPECT_EQ(read("game.gif"), "film");
    EXPECT_EQ(read("pack"), "old");
    EXPECT_FALSE(file.write("more")); // a committed file takes nothing more
    EXPECT_EQ(entries(), (QStringList{"game.gif", "pack"}));
}

} // namespace
