#pragma once
// What every fuzz target shares. The support object sets the process up once, before the first
// input (LLVMFuzzerInitialize): a temporary program folder of its own as BRIDGE_HOME, notices
// and log lines dropped, saves without syncs, and a Qt core application on the offscreen
// platform. A target that reads the state takes its own from
// resetState().
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

struct SharedState;

namespace fuzz {

// The process's program folder, with a trailing '/'.
QString programFolder();

// Fresh state in the program folder, as at the start of the program.
SharedState resetState();

// The fuzzed bytes, copied.
QByteArray bytes(const std::uint8_t* data, std::size_t size);

// Writes the bytes to the file of that name in the program folder (its folders made as needed)
// and gives the file's full path.
QString writeFile(const QString& name, const QByteArray& content);

// A property every input must keep: reports and aborts when it does not hold, so that the
// fuzzer keeps the input as a crash.
void require(bool holds, const char* what);

} // namespace fuzz
