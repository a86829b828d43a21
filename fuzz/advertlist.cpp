// The advert list as the dialog reads it (any UTF-8 text, four adverts chosen by a counting
// source), and the same bytes as an advert picture.
#include "extras/advertlist.h"
#include "extras/advertclient.h"
#include "extras/extrassettings.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString list = QString::fromUtf8(input);
    if (const std::optional<int> count = extras::AdvertCount(list))
        fuzz::require(*count >= 0 && *count <= 999, "the count is three digits");
    int drawn = 0;
    const auto counting = [&drawn](int bound) { return drawn++ % bound; };
    if (const auto adverts = extras::ChooseAdverts(list, counting)) {
        for (const extras::Advert& a : *adverts)
            fuzz::require(!a.name.contains(QStringLiteral("##")), "a value ends at the double hash");
    }
    static const extras::ExtrasSettings settings{ServiceSettings{}};
    const QImage picture = extras::DecodeAdvertPicture(settings, input);
    const int side = settings.MaxPictureSide;
    fuzz::require(picture.isNull() || (picture.width() <= side && picture.height() <= side),
                  "a picture within the size limit");
    return 0;
}
