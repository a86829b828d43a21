// The account file "QorUser.qor" as the start-up sign-in reads it, with the password's stored
// form read back in either form.
#include "online/userfile.h"
#include "online/onlinesettings.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace online;
    const QByteArray content = fuzz::bytes(data, size);
    const QString path = fuzz::writeFile(QString::fromLatin1(UserFileName), content);
    const auto file = ReadUserFile(path);
    fuzz::require(file.has_value() == parseUserFile(content).has_value(), "the file reads as its bytes");
    if (!file) return 0;
    fuzz::require(content.startsWith(UserFileHeader), "only a file with the header is read");
    fuzz::require(!file->Nick.contains(QLatin1Char('\n')) && !file->PwC.contains(QLatin1Char('\n')),
                  "a field is one line");
    const OnlineSettings settings;
    (void)passwordOfStored(settings, path, file->PwC);
    return 0;
}
