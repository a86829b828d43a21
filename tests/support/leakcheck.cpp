// Leaks on purpose. The test script runs it once under the suite's own sanitizer options and
// expects a leak report, so no change of those options can silence real leaks unnoticed.
#include <QString>
#include <cstdio>
#include <cstring>

namespace {

// The only pointer to the buffer dies with this frame.
[[gnu::noinline]] void loseBuffer()
{
    char* buffer = new char[4096];
    std::memset(buffer, 'x', 4096);
    std::printf("%s\n", qPrintable(QString::fromLatin1(buffer, 8)));
}

} // namespace

int main()
{
    loseBuffer();
    return 0;
}
