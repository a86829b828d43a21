// A pack file as the picture and sound loaders open it: every resource of every kind read, and
// the pictures decoded.
#include "platform/resourcepack.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("QorFuzz.dll"), fuzz::bytes(data, size));
    const std::unique_ptr<platform::ResourcePack> pack = platform::ResourcePack::openPath(path);
    if (!pack) return 0;
    for (const platform::ResourceKind kind : platform::AllResourceKinds) {
        for (const QString& name : pack->names(kind)) {
            fuzz::require(pack->contains(kind, name), "a listed resource is found");
            pack->read(kind, name);
            if (kind != platform::ResourceKind::Wave) pack->readImage(kind, name);
        }
    }
    return 0;
}
