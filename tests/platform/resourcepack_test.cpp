#include "platform/resourcepack.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/envguard.h"

#include "generator/pack.h"

using namespace platform;

namespace {

QImage solid(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A pack written by the generator's own writer, with one resource of several kinds.
QString writePack(const QString& path, QColor colour = Qt::red)
{
    PackBuilder builder;
    builder.addPng(QStringLiteral("Ch02MedB"), solid(colour));
    builder.addJpeg(QStringLiteral("FonG"), solid(Qt::green));
    builder.addBitmap(QStringLiteral("CH02"), solid(Qt::blue));
    builder.addWave(QStringLiteral("WOpenFo"), QByteArray("RIFF....WAVE"));
    QString error;
    EXPECT_TRUE(builder.write(QStringLiteral(BRIDGE_RCC), path + QStringLiteral(".work"), path, &error))
        << error.toStdString();
    return path;
}

// Three empty folders standing for the program's data folder, ProgramDir and its parent.
class PackFolders : public ::testing::Test
{
  protected:
    QTemporaryDir root;
    QString data = root.path() + QStringLiteral("/data/");
    QString home = root.path() + QStringLiteral("/games/bridge/");
    QString parent = root.path() + QStringLiteral("/games/");
    EnvGuard dataEnv{"BRIDGE_DATA_DIR", data.toUtf8()};
    EnvGuard homeEnv{"BRIDGE_HOME", home.toUtf8()};

    void SetUp() override
    {
        QDir().mkpath(data);
        QDir().mkpath(home);
    }
};

} // namespace

TEST_F(PackFolders, ReadsEveryKindWhateverTheCaseOfTheName)
{
    const auto pack = ResourcePack::openPath(writePack(data + QStringLiteral("Test.dll")));
    ASSERT_TRUE(pack);
    for (const char* name : {"Ch02MedB", "CH02MEDB", "ch02medb"}) {
        const QImage image = pack->readImage(ResourceKind::Png, QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(4, 3));
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    }
    EXPECT_FALSE(pack->readImage(ResourceKind::Jpeg, QStringLiteral("fong")).isNull());
    EXPECT_EQ(pack->readImage(ResourceKind::Bitmap, QStringLiteral("ch02")).pixelColor(0, 0),
              QColor(Qt::blue));
    EXPECT_EQ(pack->read(ResourceKind::Wave, QStringLiteral("wopenfo")), QByteArray("RIFF....WAVE"));
    EXPECT_EQ(pack->names(ResourceKind::Png), QStringList{QStringLiteral("Ch02MedB")});
}

TEST_F(PackFolders, AMissingResourceIsNoPictureAndAKindIsItsOwnFolder)
{
    const auto pack = ResourcePack::openPath(writePack(data + QStringLiteral("Test.dll")));
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->read(ResourceKind::Png, QStringLiteral("Ch03MedB")));
    EXPECT_TRUE(pack->readImage(ResourceKind::Png, QStringLiteral("Ch03MedB")).isNull());
    // The bitmap CH02 is not the PNG data Ch02.
    EXPECT_FALSE(pack->contains(ResourceKind::Png, QStringLiteral("CH02")));
    EXPECT_TRUE(pack->contains(ResourceKind::Bitmap, QStringLiteral("CH02")));
}

TEST_F(PackFolders, LookUpGoesDataFolderThenProgramDirThenParent)
{
    const QString name = QStringLiteral("QorCards06A.dll");
    EXPECT_TRUE(ResourcePack::locate(name).isEmpty());
    EXPECT_FALSE(ResourcePack::open(name));

    writePack(parent + name, Qt::yellow);
    EXPECT_EQ(ResourcePack::locate(name), parent + name);
    writePack(home + name, Qt::cyan);
    EXPECT_EQ(ResourcePack::locate(name), home + name);
    writePack(data + name, Qt::magenta);
    EXPECT_EQ(ResourcePack::locate(name), data + name);

    const auto pack = ResourcePack::open(name);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0),
              QColor(Qt::magenta));
}

TEST_F(PackFolders, TwoPacksOpenAtOnceKeepTheirOwnPictures)
{
    const auto a = ResourcePack::openPath(writePack(data + QStringLiteral("A.dll"), Qt::red));
    const auto b = ResourcePack::openPath(writePack(data + QStringLiteral("B.dll"), Qt::blue));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(b->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PackFolders, DamagedOrForeignFilesCountAsMissing)
{
    QFile garbage(data + QStringLiteral("Garbage.dll"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("MZ this is no pack at all");
    garbage.close();
    EXPECT_FALSE(ResourcePack::open(QStringLiteral("Garbage.dll")));

    const QString whole = writePack(data + QStringLiteral("Whole.dll"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile cut(data + QStringLiteral("Cut.dll"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(24));
    cut.close();
    EXPECT_FALSE(ResourcePack::open(QStringLiteral("Cut.dll")));
}

TEST_F(PackFolders, ANameWithAFolderInItIsNeverLookedUp)
{
    writePack(parent + QStringLiteral("Outside.dll"));
    EXPECT_TRUE(ResourcePack::locate(QStringLiteral("../Outside.dll")).isEmpty());
    EXPECT_TRUE(ResourcePack::locate(QStringLiteral("..")).isEmpty());
    EXPECT_TRUE(ResourcePack::locate(QString()).isEmpty());
}

TEST(OwnPack, HoldsTheBlankPictureOfResizing)
{
    const QImage gfree = ResourcePack::own().readImage(ResourceKind::Png, QStringLiteral("gfree"));
    EXPECT_EQ(gfree.size(), QSize(10, 10));
    EXPECT_TRUE(ResourcePack::own().path().isEmpty());
}
