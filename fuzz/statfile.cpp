// "Bridge.sta" as the scoring of each deal reads and rewrites it: whatever the file held, the
// rewritten file is valid and holds the counters the update reported.
#include "records/statfile.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("Bridge.sta"), fuzz::bytes(data, size));
    fuzz::require(path == records::statFilePath(), "the statistics file of the program folder");
    const records::StatFileContent before = records::readStatFile(path);
    fuzz::require(records::StatFileCheck(path) == (before.state == records::StatFileState::Valid),
                  "the check agrees with the reader");

    engine::StatIncrements increments{};
    increments[1] = 7;
    increments[6] = 1;
    const records::StatUpdate update = records::UpdateStatFile(path, increments);
    fuzz::require(update.before == before.state && update.written, "the update rewrites the file");
    const records::StatFileContent after = records::readStatFile(path);
    fuzz::require(after.state == records::StatFileState::Valid && after.counters == update.counters,
                  "the rewritten file reads back");
    return 0;
}
