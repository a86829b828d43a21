// The own photo uploaded to the real bridge-server's photo service with the member's password,
// and read back from the photo address it serves.
#include "online/accountrecords.h"
#include "online/avatar.h"
#include "online/photoupload.h"
#include "platform/http.h"
#include "state/servicesettings.h"
#include "support/serverprocess.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace online;

namespace {

// Each test works with two members: nick, who owns the photo, and other, whose password "others"
// serves as a valid password of the wrong person.
class PhotoUpload : public ::testing::Test
{
  protected:
    // Both members must exist before any upload, since the service checks the password of the nick
    // it is given.
    void SetUp() override
    {
        services.PhotoBaseUrl = photos;
        ASSERT_EQ(servertest::createMember(server, nick), "ok");
        ASSERT_EQ(servertest::createMember(server, other, "others"), "ok");
    }
    // Writes a picture of one colour and returns its path. Size and colour are part of the name,
    // as in "200x250-ff0000.jpg", so the green and the red picture of one test do not overwrite
    // each other. A quality of -1 leaves the choice to Qt.
    QString picture(int width, int height, const char* format, QColor colour = Qt::darkGreen,
                    int quality = -1)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(
            QStringLiteral("%1x%2-%3.%4").arg(width).arg(height).arg(colour.name().mid(1)).arg(format));
        EXPECT_TRUE(image.save(path, format, quality));
        return path;
    }
    // A photo of noise at full quality: far larger than the service takes.
    QString largePicture()
    {
        QImage image(200, 250, QImage::Format_RGB32);
        // A fixed seed gives the same noise on each run, and noise hardly compresses, which makes
        // the file large.
        std::mt19937 random(7);
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 200; ++x)
                image.setPixel(x, y, random() | 0xff000000u);
        const QString path = files.filePath(QStringLiteral("noise.jpg"));
        EXPECT_TRUE(image.save(path, "jpeg", 100));
        return path;
    }
    QStringList photoFolder() const
    {
        // Hidden files are listed too, so a temporary file with a leading dot left by an upload
        // would show up in the comparison.
        return QDir(server.dataDir() + QStringLiteral("/photos")).entryList(QDir::Files | QDir::Hidden);
    }
    UploadResult upload(const QString& who, const QString& password, const QString& file)
    {
        return uploadPhoto(client, photos, who, password, file);
    }

    servertest::ServerProcess server;
    // Needs server to be running already, so it has to stay below it.
    QString photos = server.url("/photos/");
    ServiceSettings services;
    QString nick = servertest::uniqueNick("ph"), other = servertest::uniqueNick("po");
    WebClient client;
    QTemporaryDir files;
};

TEST_F(PhotoUpload, ReplacesThePhotoThatTheClubServes)
{
    ASSERT_EQ(upload(nick, servertest::MemberPassword, picture(200, 250, "jpg")), UploadResult::Done);
    // The second photo is red where the first was dark green, so a strong red in the pixel read
    // below proves that the newer one is served. JPEG shifts colours a little, hence a threshold
    // and not an exact value.
    ASSERT_EQ(upload(nick, servertest::MemberPassword, picture(200, 250, "jpg", Qt::red)),
              UploadResult::Done);
    EXPECT_EQ(photoFolder(), QStringList({nick + ".jpg"})) << "replaced in place, nothing left aside";

    // This local hides the fixture's photos, which is the address; the address is taken from
    // services here.
    PhotoSlots photos;
    ASSERT_TRUE(LoadAvatar(services.PhotoBaseUrl, photos, nick, 1));
    const QImage& own = *photos.slot(1);
    EXPECT_EQ(own.size(), QSize(PhotoWidth, PhotoHeight));
    EXPECT_GT(qRed(own.pixel(100, 100)), 200);
    // A slot that names none changes nothing and still succeeds; a missing photo fails.
    EXPECT_TRUE(LoadAvatar(services.PhotoBaseUrl, photos, nick, 4));
    EXPECT_FALSE(LoadAvatar(services.PhotoBaseUrl, photos, "Nobody", 1));
    // The failed load has left the earlier photo in the slot.
    EXPECT_EQ(photos.slot(1)->size(), QSize(PhotoWidth, PhotoHeight));
}

TEST_F(PhotoUpload, SendsOnlyAFittingPhotoUnderASoundNick)
{
    const QString password = servertest::MemberPassword;
    // Each file is wrong in one respect only: one row too high, one column too narrow, PNG instead
    // of JPEG, and not there at all.
    EXPECT_EQ(upload(nick, password, picture(200, 251, "jpg")), UploadResult::NotAPhoto);
    EXPECT_EQ(upload(nick, password, picture(199, 250, "jpg")), UploadResult::NotAPhoto);
    EXPECT_EQ(upload(nick, password, picture(200, 250, "png")), UploadResult::NotAPhoto);
    EXPECT_EQ(upload(nick, password, files.filePath("missing.jpg")), UploadResult::NotAPhoto);
    // The photo is a good one here, so the nick alone causes the refusal. "../etc" would otherwise
    // lead out of the photo folder.
    for (const char* bad : {"../etc", "a b", "", "A", "Саша"})
        EXPECT_EQ(upload(QString::fromUtf8(bad), password, picture(200, 250, "jpg")), UploadResult::BadNick)
            << bad;
    EXPECT_TRUE(photoFolder().isEmpty());
}

// Only the member himself replaces his photo: not without his password, not with a stranger's
// password, and a failed upload keeps the old photo.
TEST_F(PhotoUpload, OnlyTheMemberReplacesHisPhoto)
{
    ASSERT_EQ(upload(nick, servertest::MemberPassword, picture(200, 250, "jpg")), UploadResult::Done);
    for (const QString& password : {QString(), QStringLiteral("wrong"), QStringLiteral("others")})
        EXPECT_EQ(upload(nick, password, picture(200, 250, "jpg", Qt::red)), UploadResult::Failed)
            << password.toStdString();
    // The password is right this time and only the path is wrong, so a service that does not take
    // the photo counts as Failed too.
    EXPECT_EQ(uploadPhoto(client, server.url("/nowhere/"), nick, servertest::MemberPassword,
                          picture(200, 250, "jpg", Qt::red)),
              UploadResult::Failed);
    EXPECT_EQ(photoFolder(), QStringList({nick + ".jpg"}));
    const auto kept = fetchPhoto(photos, nick);
    ASSERT_TRUE(kept);
    // Dark green has no red in it, while the refused pictures were all red. A low value means that
    // the first photo is still in place.
    EXPECT_LT(qRed(kept->pixel(100, 100)), 100);
}

// A photo beyond the service's cap goes compressed to fit; the service itself refuses bytes
// that are no photo of the size, or too many of them, whatever client sends them.
TEST_F(PhotoUpload, TheServiceTakesOnlyAPhotoOfTheSizeWithinTheCap)
{
    const QString large = largePicture();
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Guards the test itself: were the noise within the cap, the next upload would not show that a
    // large photo is compressed.
    ASSERT_GT(bytes.size(), MaxUploadBytes);
    EXPECT_EQ(upload(nick, servertest::MemberPassword, large), UploadResult::Done);
    ASSERT_TRUE(fetchPhoto(photos, nick));

    // Posts the form directly, past the checks that uploadPhoto makes on the member's side, so the
    // answers are the service's own. The nick and password are valid, which leaves the photo field
    // as the only cause of a refusal.
    const auto post = [&](const QByteArray& photoField) {
        const platform::FormFields fields{{"nick", nick.toLatin1()},
                                          {"pw", servertest::MemberPassword.toLatin1()},
                                          {"labelphotosave", "0"},
                                          {"photo", photoField}};
        return client.postBytes(photos, platform::formEncode(fields)).body;
    };
    QFile small(picture(200, 250, "jpg", Qt::blue));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    const QByteArray photo = small.readAll();
    QFile png(picture(200, 250, "png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    QFile wrongSize(picture(250, 200, "jpg"));
    ASSERT_TRUE(wrongSize.open(QIODevice::ReadOnly));
    // In turn: too many bytes, a PNG, a JPEG with width and height exchanged, a JPEG cut off
    // halfway, and nothing.
    const QByteArray refused[] = {bytes, png.readAll(), wrongSize.readAll(), photo.left(photo.size() / 2),
                                  QByteArray()};
    for (const QByteArray& b : refused)
        EXPECT_TRUE(post(b.toBase64()).startsWith("no")) << b.size(); // "no: body too large" beyond any body
    EXPECT_EQ(post("no base64 at all!"), "no");
    // The same form with a sound photo is accepted, so the refusals above were not caused by the
    // form.
    EXPECT_EQ(post(photo.toBase64()), "ok");
    const auto served = fetchPhoto(photos, nick);
    ASSERT_TRUE(served);
    // Blue shows that this last post replaced the noise photo uploaded at the start.
    EXPECT_GT(qBlue(served->pixel(100, 100)), 200);
}

} // namespace
