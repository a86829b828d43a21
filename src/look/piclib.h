#pragma once
// Taking one named picture out of a picture pack, or out of the program's own resources when no
// pack is named; and the bilinear resize of PNG pictures.
#include <QString>

class QImage;
class QMovie;
namespace platform {
class ResourcePack;
}

// PNG data (RCDATA). False, with the picture unchanged, when the pack or the picture is missing.
bool LoadPngFromLib(const QString& name, const QString& library, QImage& picture);
// A "GIF" resource into an animation; the movie owns the bytes it plays.
bool LoadGifFromLib(const QString& name, const QString& library, QMovie& movie);
// A "JPEG" resource, read through LoadJpegResource.
bool LoadJpegFromLib(const QString& name, const QString& library, QImage& picture);
bool LoadJpegResource(const platform::ResourcePack& module, const QString& name, QImage& picture);

// Replaces the picture by a bilinear resampling of it at width x height. Nothing happens when the
// source or the target is under 2 pixels in either direction. Only RGB and RGB-with-alpha pictures
// are taken: any other gives false and the error text.
bool ResizePng(QImage& picture, int width, int height, QString* error = nullptr);
inline constexpr const char* ResizePngFormatError = "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";
