#include "extras/advertclient.h"
#include "extras/extrassettings.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace extras;

namespace {

QByteArray encoded(const QSize& size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

void appendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

// A GIF whose screen is width x screenHeight and whose one image is width x imageHeight, every
// pixel left at the background (the image data is a clear code and the end code).
QByteArray gif(quint16 width, quint16 screenHeight, quint16 imageHeight)
{
    QByteArray bytes("GIF89a");
    appendWord(bytes, width);
    appendWord(bytes, screenHeight);
    bytes.append("\x80\x00\x00", 3);             // a global table of two colours
    bytes.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    bytes.append(',');
    appendWord(bytes, 0);
    appendWord(bytes, 0);
    appendWord(bytes, width);
    appendWord(bytes, imageHeight);
    bytes.append('\0');
    bytes.append("\x02\x01\x2c\x00", 4); // code size 2; one block: clear, end
    bytes.append(';');
    return bytes;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header says width x height, with no picture data after it.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray bytes = encoded({1, 1}, "PNG").left(33);
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    qToBigEndian(crc32(QByteArrayView(bytes).sliced(12, 17)), bytes.data() + 29);
    return bytes;
}

} // namespace

TEST(AdvertPicture, OnlyAPngWithinTheLimitsIsTaken)
{
    const ExtrasSettings settings(ServiceSettings{});
    const int side = settings.MaxPictureSide;
    const struct
    {
        const char* name;
        QByteArray bytes;
        QSize decoded; // empty: refused
    } cases[] = {
        {"a small PNG", encoded({48, 40}, "PNG"), {48, 40}},
        {"a PNG at the side limit", encoded({side, 3}, "PNG"), {side, 3}},
        {"a PNG one pixel wider", encoded({side + 1, 3}, "PNG"), {}},
        {"a PNG one pixel taller", encoded({3, side + 1}, "PNG"), {}},
        {"a PNG whose header says far more", pngHeaderOnly(60000, 60000), {}},
        {"a PNG cut short", encoded({48, 40}, "PNG").left(60), {}},
        {"a GIF", gif(48, 48, 48), {}},
        // Its screen says 48 x 0; its image decodes 48 x 12311.
        {"a GIF whose image outgrows its screen", gif(48, 0, 12311), {}},
        {"a JPEG", encoded({48, 40}, "JPEG"), {}},
        {"a bitmap", encoded({48, 40}, "BMP"), {}},
        {"nothing", QByteArray(), {}},
        {"text", QByteArray("<html>not found</html>"), {}},
    };
    for (const auto& c : cases) {
        const QImage picture = DecodeAdvertPicture(settings, c.bytes);
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.decoded.isEmpty() ? QSize() : c.decoded)
            << c.name;
    }
}

TEST(AdvertPicture, BytesOverTheCapAreRefusedBeforeDecoding)
{
    const ExtrasSettings settings(ServiceSettings{});
    QByteArray bytes = encoded({48, 40}, "PNG");
    ASSERT_FALSE(DecodeAdvertPicture(settings, bytes).isNull());
    bytes.append(QByteArray(settings.MaxPictureBytes - bytes.size(), '\0'));
    EXPECT_FALSE(DecodeAdvertPicture(settings, bytes).isNull()) << "trailing bytes within the cap";
    bytes.append('\0');
    EXPECT_TRUE(DecodeAdvertPicture(settings, bytes).isNull());
}
