/*
 * Exercises reading a file into lines under a size cap and replacing a file's content, using real
 * files and checking what comes back or remains.
 */
#include "platform/textfile.h"

#include "records_fixture.h"

namespace {

class TextFile : public RecordsTest
{
};

TEST_F(TextFile, FilesUpToTheCapAreReadWhole)
{
    struct Case
    {
        qint64 size;
        bool read;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{records::MaxRecordFileBytes, true},
                         Case{records::MaxRecordFileBytes + 1, false}}) {
        writeFile("f.txt", QByteArray(c.size, 'a'));
        const auto lines = records::readTextLines(path("f.txt"));
        // Must be fatal, because the branch below dereferences lines on the table's word.
        ASSERT_EQ(lines.has_value(), c.read) << c.size;
        if (c.read) {
            EXPECT_EQ(lines->join().size(), c.size);
        }
    }
}

TEST_F(TextFile, LinesLoseTheirLineEndsOnly)
{
    struct Case
    {
        QByteArray content;
        QList<QByteArray> lines;
    };
    // One CR before the line end goes with it, as does a lone one at the end of the file; a second
    // CR stays in the text. A final line end opens no further line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n\n", {"", ""}},
        {"\r", {""}},
        {"a\r\r\n", {"a\r"}},
        {"a\rb\r\n", {"a\rb"}},
    };
    for (const Case& c : cases) {
        writeFile("f.txt", c.content);
        EXPECT_EQ(records::readTextLines(path("f.txt")), c.lines) << c.content.toStdString();
    }
}

TEST_F(TextFile, ADeviceWithoutEndStopsAtTheCap)
{
    // The device never ends and reports no useful size, so the cap has to hold for the bytes
    // actually read.
    EXPECT_FALSE(records::readTextLines("/dev/zero").has_value());
}

TEST_F(TextFile, ReplaceFileLeavesOnlyTheNewFile)
{
    writeFile("f.txt", "old");
    ASSERT_TRUE(records::replaceFile(path("f.txt"), "new"));
    EXPECT_EQ(readFile("f.txt"), "new");
    // A temporary left over from the save would show up in this listing.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"f.txt"});
    EXPECT_FALSE(records::replaceFile(path("absent/f.txt"), "new"));
}

} // namespace
