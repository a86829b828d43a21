// "Bridge.ini" as the start of the program reads it: its lines over the defaults, into fresh
// settings per input. Once saved and read again (a short or failing file lacks the on-line values
// a complete one carries), the settings a damaged file leaves must save and read back unchanged.
#include "records/settingsfile.h"
#include "platform/textfile.h"
#include "state/servicesettings.h"
#include "state/settings.h"
#include "support.h"

namespace {

// The settings the lines of a file give, read over the defaults as the loader reads them.
Settings read(const QList<QByteArray>& lines, const ServiceSettings& services)
{
    Settings settings;
    applySettingsDefaults(settings);
    parseSettingsLines(lines, services, settings);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ServiceSettings services;
    const Settings fromInput = read(records::splitTextLines(fuzz::bytes(data, size)), services);
    fuzz::require(fromInput.Language <= 9 && fromInput.DeckIndex <= 47, "settings within their bounds");
    const QList<QByteArray> saved = buildSettingsLines(read(buildSettingsLines(fromInput), services));
    fuzz::require(buildSettingsLines(read(saved, services)) == saved, "saved settings read back unchanged");
    return 0;
}
