// The own photo uploaded through a real FTP server into the folder that bridge-server serves,
// and read back from there.
#include "online/accountrecords.h"
#include "online/avatar.h"
#include "online/onlinesettings.h"
#include "online/photoupload.h"
#include "support/serverprocess.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace online;

namespace {

class PhotoUpload : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(server.dataDir() + QStringLiteral("/photos")));
        ftpServer.setProcessChannelMode(QProcess::MergedChannels);
        ftpServer.start(QStringLiteral(BRIDGE_SYSTEM_PYTHON),
                        {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", "0", "-d", server.dataDir(), "-w", "-u",
                         "photos", "-P", "Ph0to-pass"});
        static const QRegularExpression started(
            QStringLiteral("starting FTP server on 127\\.0\\.0\\.1:(\\d+)"));
        QByteArray out;
        while (ftp.port == 0 && ftpServer.waitForReadyRead(30000)) {
            out += ftpServer.readAll();
            if (const auto m = started.match(QString::fromLatin1(out)); m.hasMatch())
                ftp.port = m.captured(1).toInt();
        }
        if (ftp.port == 0) GTEST_SKIP() << "no FTP server (python3-pyftpdlib): " << out.constData();
        onlineSettings().PhotoBaseAddress = enciphered(server.url("/photos/"));
    }
    void TearDown() override
    {
        if (ftpServer.state() == QProcess::NotRunning) return;
        ::kill(pid_t(ftpServer.processId()), SIGTERM);
        ftpServer.waitForFinished(30000);
        onlineSettings() = OnlineSettings{};
    }
    QString picture(int width, int height, const char* format, QColor colour = Qt::darkGreen)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(QStringLiteral("%1x%2.%3").arg(width).arg(height).arg(format));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QStringList photoFolder() const
    {
        return QDir(server.dataDir() + QStringLiteral("/photos")).entryList(QDir::Files | QDir::Hidden);
    }

    servertest::ServerProcess server;
    QProcess ftpServer;
    QTemporaryDir files;
    FtpAccount ftp{QStringLiteral("127.0.0.1"), 0, QStringLiteral("photos"), QStringLiteral("Ph0to-pass"),
                   QStringLiteral("/photos/")};
};

TEST_F(PhotoUpload, ReplacesThePhotoThatTheClubServes)
{
    ASSERT_EQ(uploadPhoto(ftp, "Alex_77", picture(200, 250, "jpg")), UploadResult::Done);
    ASSERT_EQ(uploadPhoto(ftp, "Alex_77", picture(200, 250, "jpg", Qt::red)), UploadResult::Done);
    EXPECT_EQ(photoFolder(), QStringList({"Alex_77.jpg"}));

    ASSERT_TRUE(LoadAvatar("Alex_77", 1));
    const QImage& own = *account().Photos.slot(1);
    EXPECT_EQ(own.size(), QSize(PhotoWidth, PhotoHeight));
    EXPECT_GT(qRed(own.pixel(100, 100)), 200);
    // A slot that names none changes nothing and still succeeds; a missing photo fails.
    EXPECT_TRUE(LoadAvatar("Alex_77", 4));
    EXPECT_FALSE(LoadAvatar("Nobody", 1));
    EXPECT_EQ(account().Photos.slot(1)->size(), QSize(PhotoWidth, PhotoHeight));
    *account().Photos.slot(1) = QImage();
}

TEST_F(PhotoUpload, SendsOnlyAFittingPhotoUnderASoundNick)
{
    EXPECT_EQ(uploadPhoto(ftp, "Alex", picture(200, 251, "jpg")), UploadResult::NotAPhoto);
    EXPECT_EQ(uploadPhoto(ftp, "Alex", picture(199, 250, "jpg")), UploadResult::NotAPhoto);
    EXPECT_EQ(uploadPhoto(ftp, "Alex", picture(200, 250, "png")), UploadResult::NotAPhoto);
    EXPECT_EQ(uploadPhoto(ftp, "Alex", files.filePath("missing.jpg")), UploadResult::NotAPhoto);
    for (const char* nick : {"../etc", "a b", "", "A", "Саша"})
        EXPECT_EQ(uploadPhoto(ftp, QString::fromUtf8(nick), picture(200, 250, "jpg")), UploadResult::BadNick)
            << nick;
    EXPECT_TRUE(photoFolder().isEmpty());
}

TEST_F(PhotoUpload, AFailedUploadKeepsTheOldPhoto)
{
    ASSERT_EQ(uploadPhoto(ftp, "Alex", picture(200, 250, "jpg")), UploadResult::Done);
    FtpAccount wrong = ftp;
    wrong.password = "nope";
    EXPECT_EQ(uploadPhoto(wrong, "Alex", picture(200, 250, "jpg", Qt::red)), UploadResult::Failed);
    FtpAccount missingFolder = ftp;
    missingFolder.folder = "/nowhere/";
    EXPECT_EQ(uploadPhoto(missingFolder, "Alex", picture(200, 250, "jpg", Qt::red)), UploadResult::Failed);
    EXPECT_EQ(photoFolder(), QStringList({"Alex.jpg"}));
    const auto kept = fetchPhoto(server.url("/photos/"), "Alex");
    ASSERT_TRUE(kept);
    EXPECT_LT(qRed(kept->pixel(100, 100)), 100);
}

} // namespace
