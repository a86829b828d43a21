#pragma once
// The kinds of resource a pack holds, and the folder each kind has inside a pack. Shared by the
// pack reader and the assets generator that writes the packs.
#include <QString>

namespace platform {

enum class ResourceKind { Png, Jpeg, Gif, Bitmap, Wave, Cursor };

inline constexpr ResourceKind AllResourceKinds[] = {ResourceKind::Png,  ResourceKind::Jpeg,
                                                    ResourceKind::Gif,  ResourceKind::Bitmap,
                                                    ResourceKind::Wave, ResourceKind::Cursor};

// "RCDATA" (PNG data), "JPEG", "GIF", "BITMAP", "WAVE", "CURSOR".
inline QString resourceKindFolder(ResourceKind kind)
{
    switch (kind) {
    case ResourceKind::Png:
        return QStringLiteral("RCDATA");
    case ResourceKind::Jpeg:
        return QStringLiteral("JPEG");
    case ResourceKind::Gif:
        return QStringLiteral("GIF");
    case ResourceKind::Bitmap:
        return QStringLiteral("BITMAP");
    case ResourceKind::Wave:
        return QStringLiteral("WAVE");
    case ResourceKind::Cursor:
        return QStringLiteral("CURSOR");
    }
    return {};
}

} // namespace platform
