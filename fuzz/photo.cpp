// The club server's check of an uploaded photo: any bytes give an answer, and what it accepts is
// a picture of the photo's size within the cap.
#include "photoservice.h"
#include "support.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    if (server::acceptablePhoto(bytes)) {
        fuzz::require(bytes.size() <= server::MaxPhotoBytes, "within the cap");
        fuzz::require(QImage::fromData(bytes, "jpeg").size() == QSize(200, 250), "a photo's size");
    }
    return 0;
}
