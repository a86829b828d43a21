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
        ASSERT_EQ(lines.has_value(), c.read) << c.size;
        if (c.read) {
            EXPECT_EQ(lines->join().size(), c.size);
        }
    }
}

TEST_F(TextFile, ADeviceWithoutEndStopsAtTheCap)
{
    EXPECT_FALSE(records::readTextLines("/dev/zero").has_value());
}

TEST_F(TextFile, ReplaceFileLeavesOnlyTheNewFile)
{
    writeFile("f.txt", "old");
    ASSERT_TRUE(records::replaceFile(path("f.txt"), "new"));
    EXPECT_EQ(readFile("f.txt"), "new");
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"f.txt"});
    EXPECT_FALSE(records::replaceFile(path("absent/f.txt"), "new"));
}

} // namespace
