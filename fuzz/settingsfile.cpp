// "Bridge.ini" as the start of the program reads it. Once saved and loaded again (a short or
// failing file lacks the on-line values a complete one carries), the settings a damaged file
// leaves must save and load back unchanged.
#include "records/settingsfile.h"
#include "records/recordsstate.h"
#include "state/state.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::resetState();
    fuzz::writeFile(shared().SettingsFileName, fuzz::bytes(data, size));
    LoadOptions();
    fuzz::require(shared().Language <= 9 && shared().DeckIndex <= 47, "settings within their bounds");
    fuzz::require(SaveOptions(), "saving the settings");
    LoadOptions();
    const QList<QByteArray> saved = buildSettingsLines(shared(), recordsState());
    fuzz::require(SaveOptions(), "saving the settings again");
    LoadOptions();
    fuzz::require(buildSettingsLines(shared(), recordsState()) == saved,
                  "saved settings load back unchanged");
    return 0;
}
