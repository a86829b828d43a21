/*
 * Checks ResourcePack, a reader of Qt's binary resource files, from two sides: packs written by
 * PackBuilder or by rcc must read back intact, and damaged ones must be refused. The PackFolders
 * fixture supplies empty search folders through environment variables, and writePack and rccPack
 * write packs into folders the test names. Layout then finds the nodes, names and data in a pack's
 * bytes, so that a test can overwrite single fields. Damaged bytes go in through openData, and in
 * several tests also through a file and open, as both ways must refuse them.
 */
#include "platform/resourcepack.h"

#include <functional>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "platform/packlayout.h"
#include "support/envguard.h"

#include "generator/pack.h"

using namespace platform;

namespace {

// One flat colour per picture lets a single pixel tell which pack or kind an image came from.
QImage solid(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A pack written by the generator's own writer, with one resource of several kinds.
QString writePack(const QString& path, QColor colour = Qt::red)
{
    PackBuilder builder;
    builder.addPng(QStringLiteral("Ch02MedB"), solid(colour));
    builder.addJpeg(QStringLiteral("FonG"), solid(Qt::green));
    builder.addBitmap(QStringLiteral("CH02"), solid(Qt::blue));
    // Wave data comes back as raw bytes, so it need not be a playable sound.
    builder.addWave(QStringLiteral("WOpenFo"), QByteArray("RIFF....WAVE"));
    QString error;
    // EXPECT, not ASSERT, because ASSERT can only be used in a function returning void. After a
    // failure the path is still returned, and the caller's own check on the pack stops the test.
    EXPECT_TRUE(builder.write(QStringLiteral(BRIDGE_RCC), path + QStringLiteral(".work"), path, &error))
        << error.toStdString();
    return path;
}

// Three empty folders standing for the program's data folder, ProgramDir and its parent.
class PackFolders : public ::testing::Test
{
  protected:
    // Members are built in this order and destroyed in reverse: the paths need root, the guards
    // need the paths, and the folder is removed only after the guards are gone.
    QTemporaryDir root;
    QString data = root.path() + QStringLiteral("/data/");
    QString home = root.path() + QStringLiteral("/games/bridge/");
    // No variable names this folder; the look-up reaches it as the parent of BRIDGE_HOME.
    QString parent = root.path() + QStringLiteral("/games/");
    EnvGuard dataEnv{"BRIDGE_DATA_DIR", data.toUtf8()};
    EnvGuard homeEnv{"BRIDGE_HOME", home.toUtf8()};

    void SetUp() override
    {
        QDir().mkpath(data);
        // mkpath also creates the missing folders above, so this makes parent as well.
        QDir().mkpath(home);
    }
};

} // namespace

TEST_F(PackFolders, ReadsEveryKindWhateverTheCaseOfTheName)
{
    const auto pack = ResourcePack::openPath(writePack(data + QStringLiteral("Test.dll")));
    // An ASSERT, since the lines below dereference the pack.
    ASSERT_TRUE(pack);
    for (const char* name : {"Ch02MedB", "CH02MEDB", "ch02medb"}) {
        const QImage image = pack->readImage(ResourceKind::Png, QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(4, 3));
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    }
    // JPEG is lossy, so only the presence of the picture is checked, not an exact colour as for
    // PNG and bitmap.
    EXPECT_FALSE(pack->readImage(ResourceKind::Jpeg, QStringLiteral("fong")).isNull());
    EXPECT_EQ(pack->readImage(ResourceKind::Bitmap, QStringLiteral("ch02")).pixelColor(0, 0),
              QColor(Qt::blue));
    EXPECT_EQ(pack->read(ResourceKind::Wave, QStringLiteral("wopenfo")), QByteArray("RIFF....WAVE"));
    // Listing keeps the stored spelling, although look-ups ignore case.
    EXPECT_EQ(pack->names(ResourceKind::Png), QStringList{QStringLiteral("Ch02MedB")});
}

TEST_F(PackFolders, AMissingResourceIsNoPictureAndAKindIsItsOwnFolder)
{
    const auto pack = ResourcePack::openPath(writePack(data + QStringLiteral("Test.dll")));
    ASSERT_TRUE(pack);
    // Absence shows in two ways: read gives a result that tests false, readImage a null picture.
    EXPECT_FALSE(pack->read(ResourceKind::Png, QStringLiteral("Ch03MedB")));
    EXPECT_TRUE(pack->readImage(ResourceKind::Png, QStringLiteral("Ch03MedB")).isNull());
    // The bitmap CH02 is not the PNG data Ch02.
    EXPECT_FALSE(pack->contains(ResourceKind::Png, QStringLiteral("CH02")));
    EXPECT_TRUE(pack->contains(ResourceKind::Bitmap, QStringLiteral("CH02")));
}

TEST_F(PackFolders, LookUpGoesDataFolderThenProgramDirThenParent)
{
    const QString name = QStringLiteral("QorCards06A.dll");
    EXPECT_TRUE(ResourcePack::locate(name).isEmpty());
    EXPECT_FALSE(ResourcePack::open(name));

    // The packs are added from the last place searched to the first, so each new one must take
    // over from the one before. In the opposite order the first pack written would win throughout
    // and the other places would go untested.
    writePack(parent + name, Qt::yellow);
    EXPECT_EQ(ResourcePack::locate(name), parent + name);
    writePack(home + name, Qt::cyan);
    EXPECT_EQ(ResourcePack::locate(name), home + name);
    writePack(data + name, Qt::magenta);
    EXPECT_EQ(ResourcePack::locate(name), data + name);

    const auto pack = ResourcePack::open(name);
    ASSERT_TRUE(pack);
    // Magenta was given only to the copy in the data folder, so the colour shows that open reads
    // the file that locate names.
    EXPECT_EQ(pack->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0),
              QColor(Qt::magenta));
}

TEST_F(PackFolders, TwoPacksOpenAtOnceKeepTheirOwnPictures)
{
    // Both packs hold an entry of the same name and are open together. If opened packs shared one
    // table of names, both reads below would give the same colour.
    const auto a = ResourcePack::openPath(writePack(data + QStringLiteral("A.dll"), Qt::red));
    const auto b = ResourcePack::openPath(writePack(data + QStringLiteral("B.dll"), Qt::blue));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(b->readImage(ResourceKind::Png, QStringLiteral("Ch02MedB")).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PackFolders, DamagedOrForeignFilesCountAsMissing)
{
    QFile garbage(data + QStringLiteral("Garbage.dll"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // A pack begins with the four bytes "qres"; MZ is how a Windows executable begins.
    garbage.write("MZ this is no pack at all");
    garbage.close();
    EXPECT_FALSE(ResourcePack::open(QStringLiteral("Garbage.dll")));

    const QString whole = writePack(data + QStringLiteral("Whole.dll"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile cut(data + QStringLiteral("Cut.dll"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // 24 bytes keep the 20-byte header of a format 1 pack whole, so magic and version still fit.
    // What gives the file away is the tree offset, which now points past the end.
    cut.write(bytes.left(24));
    cut.close();
    EXPECT_FALSE(ResourcePack::open(QStringLiteral("Cut.dll")));
}

TEST_F(PackFolders, ANameWithAFolderInItIsNeverLookedUp)
{
    // The file really exists, and "../Outside.dll" seen from home leads to it. An empty answer
    // therefore means that the name was refused, not that nothing was there.
    writePack(parent + QStringLiteral("Outside.dll"));
    EXPECT_TRUE(ResourcePack::locate(QStringLiteral("../Outside.dll")).isEmpty());
    EXPECT_TRUE(ResourcePack::locate(QStringLiteral("..")).isEmpty());
    EXPECT_TRUE(ResourcePack::locate(QString()).isEmpty());
}

TEST(OwnPack, HoldsTheBlankPictureOfResizing)
{
    // own() needs no search folders, hence a plain TEST without the fixture.
    const QImage gfree = ResourcePack::own().readImage(ResourceKind::Png, QStringLiteral("gfree"));
    EXPECT_EQ(gfree.size(), QSize(10, 10));
    EXPECT_TRUE(ResourcePack::own().path().isEmpty());
}

// ---- Damaged packs: each counts as missing (or fails its one read), never crashes or hangs. ----

namespace {

// A file that cannot be opened is recorded as a failure and gives empty bytes; the caller goes on.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT leaves only this function, not the calling test. WriteOnly empties an existing
// file, so one name can serve for many damaged packs, and the QFile's destructor closes the file,
// so the bytes are written out before the caller opens it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Numbers in a pack are big-endian on every machine and may lie at odd offsets, which the pointer
// form of qFromBigEndian allows. Nothing checks the range: at + 4 must not pass the end of bytes.
quint32 get32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}
quint16 get16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}
// QByteArray shares its data between copies; data() makes this one separate first, so damaging a
// copy leaves the original pack as it was.
void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}
void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToBigEndian(value, bytes.data() + at);
}

// A pack's bytes and where its parts are (read from a pack we made ourselves, so trusted).
struct Layout
{
    QByteArray bytes;
    qsizetype tree = 0, data = 0, names = 0, nodeSize = 14;

    explicit Layout(QByteArray packBytes) : bytes(std::move(packBytes))
    {
        // After the magic and the version at offset 4, the header holds the offsets of the tree,
        // the data and the names, each counted from the start of the file.
        tree = get32(bytes, 8);
        data = get32(bytes, 12);
        names = get32(bytes, 16);
        // From format 2 on, a node ends with an 8-byte modification time: 14 + 8 = 22. The fields
        // before it keep their places, so the offsets used below hold for every format.
        nodeSize = get32(bytes, 4) >= 2 ? 22 : 14;
    }
    // Within a node, offset 0 holds the name offset (32 bits) and 4 the flags (16 bits). A folder
    // has its child count at 6 and the index of its first child at 10; a file has its data offset
    // at 10. In format 1, node 2 starts at tree + 28.
    qsizetype node(qsizetype index) const { return tree + index * nodeSize; }
    qsizetype nameAt(qsizetype index) const { return names + get32(bytes, node(index)); }
    QString name(qsizetype index) const
    {
        QString result;
        // A name record is a 16-bit length in UTF-16 units, a 32-bit hash at offset 2, and the
        // characters from offset 6, two bytes each.
        for (int i = 0; i < get16(bytes, nameAt(index)); ++i)
            result += QChar(get16(bytes, nameAt(index) + 6 + 2 * i));
        return result;
    }
    // The data length of a file node; its stored bytes follow it.
    qsizetype lengthAt(qsizetype index) const { return data + get32(bytes, node(index) + 10); }
    // The node of file `name` in folder `folder` under the root.
    qsizetype find(const QString& folder, const QString& file) const
    {
        // Children of a folder are consecutive nodes, from the first index up to first plus count.
        // Only two levels are searched, the root's folders and then their files, and names must
        // match the stored case exactly.
        for (quint32 f = get32(bytes, node(0) + 10);
             f < get32(bytes, node(0) + 10) + get32(bytes, node(0) + 6); ++f) {
            if (name(f) != folder) continue;
            for (quint32 c = get32(bytes, node(f) + 10);
                 c < get32(bytes, node(f) + 10) + get32(bytes, node(f) + 6); ++c)
                if (name(c) == file) return c;
        }
        ADD_FAILURE() << "no " << folder.toStdString() << "/" << file.toStdString();
        // The failure is already recorded; index 0, the root, keeps the caller's reads inside the
        // tree.
        return 0;
    }
    // Sets the name of a node, fixing its hash (the new name is no longer than the old one).
    void rename(qsizetype index, const QString& newName)
    {
        put16(bytes, nameAt(index), quint16(newName.size()));
        // With a matching hash, a refused pack shows that the name itself was judged. A stale hash
        // would have it refused for that reason instead.
        put32(bytes, nameAt(index) + 2, platform::pack::nameHash(newName));
        for (qsizetype i = 0; i < newName.size(); ++i)
            put16(bytes, nameAt(index) + 6 + 2 * i, newName.at(i).unicode());
    }
};

// A pack made by `rcc --binary` with the given options from a few files (some that compress
// well, some that do not), and those files by "FOLDER/name".
std::map<QString, QByteArray> packFiles()
{
    QByteArray noise;
    quint32 x = 12345;
    for (int i = 0; i < 5000; ++i) {
        // The fixed seed and the wrap-around of unsigned arithmetic give the same bytes on every
        // call. Tests rely on this, since they call packFiles again to compare what they read.
        x = x * 1103515245 + 12345;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        noise += char(x >> 24);
    }
    // The 200000 bytes of Solid are repeated as solidBytes and as the size 200001 in
    // DamagedCompressedDataFailsItsOneRead; change them together.
    return {{QStringLiteral("RCDATA/Solid"), QByteArray(200000, '\x11')},
            {QStringLiteral("RCDATA/Noise"), noise},
            {QStringLiteral("WAVE/Text"), QByteArray("RIFF....WAVE hello ").repeated(300)},
            {QStringLiteral("JPEG/Tiny"), QByteArray("x")}};
}

QString rccPack(const QString& dir, const QString& name, const QStringList& options)
{
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& [file, bytes] : packFiles()) {
        QDir().mkpath(QFileInfo(dir + QStringLiteral("/files/") + file).path());
        writeBytes(dir + QStringLiteral("/files/") + file, bytes);
        // The alias, not the path on disk, becomes the name in the pack: FOLDER/name directly
        // under the root, the two levels that Layout::find walks.
        qrc += "<file alias=\"" + file.toUtf8() + "\">files/" + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    // The loop's mkpath has by now created dir too, so the file can be written there.
    writeBytes(dir + QStringLiteral("/pack.qrc"), qrc);
    const QString out = dir + QLatin1Char('/') + name;
    QProcess rcc;
    // pack.qrc is passed as a bare name, so rcc has to run in its folder.
    rcc.setWorkingDirectory(dir);
    rcc.start(QStringLiteral(BRIDGE_RCC),
              QStringList{QStringLiteral("--binary")} + options +
                  QStringList{QStringLiteral("-o"), out, QStringLiteral("pack.qrc")});
    // Also false when rcc cannot be started; the limit is 60000 ms, one minute.
    EXPECT_TRUE(rcc.waitForFinished(60000));
    EXPECT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
    return out;
}

ResourceKind kindOf(const QString& folder)
{
    // Folder and kind names can differ: the folder of Png is RCDATA.
    for (ResourceKind kind : AllResourceKinds)
        if (resourceKindFolder(kind) == folder) return kind;
    ADD_FAILURE() << folder.toStdString();
    return ResourceKind::Png;
}

} // namespace

// The 20 bytes that crashed the game in place of its graphics and card packs: version 3, a tree
// at offset 1 (inside the header), data and names at 0.
TEST_F(PackFolders, TheHeaderOnlyPackOfTheFuzzerCountsAsMissing)
{
    QByteArray header("qres");
    // Each turn appends four zero bytes and then writes the word over them, so the size is 4 + 4 *
    // 4 = 20. The comma keeps both steps in the loop body, in that order.
    for (quint32 word : {3u, 1u, 0u, 0u})
        header += QByteArray(4, '\0'), put32(header, header.size() - 4, word);
    ASSERT_EQ(header.size(), 20);
    for (const char* name : {"QorCGraph1.dll", "QorCards06A.dll"}) {
        writeBytes(data + QLatin1String(name), header);
        EXPECT_FALSE(ResourcePack::open(QLatin1String(name))) << name;
    }
    EXPECT_FALSE(ResourcePack::openData(header));
}

TEST_F(PackFolders, EveryDamageToTheTreeNamesOrDataCountsAsMissing)
{
    const Layout pack(fileBytes(writePack(data + QStringLiteral("Whole.dll"))));
    // The writer's pack: format 1, the root, its four kind folders, their four files, tree last.
    ASSERT_EQ(get32(pack.bytes, 4), 1u);
    // Nodes 0 to 8 are 1 root + 4 folders + 4 files, so node(9) is the place just after the last
    // one. Its being the end of the file proves both the count and that the tree comes last.
    ASSERT_EQ(pack.node(9), pack.bytes.size());
    const qsizetype size = pack.bytes.size();
    const qsizetype file = pack.find(QStringLiteral("RCDATA"), QStringLiteral("Ch02MedB"));
    // The root's children follow it directly, so node 1 is a folder, whichever kind it holds.
    const qsizetype folder = 1;

    using Damage = std::function<void(Layout&)>;
    // Several values sit just past a limit. A format 1 root needs 14 bytes, and a tree at size -
    // 13 leaves 13. After the 4-byte length of an entry, size - lengthAt - 4 bytes remain, so a
    // length of size - lengthAt - 3 is one too many. The node flags are 0x01 for zlib, 0x02 for a
    // folder and 0x04 for zstd, so 0x03 is a compressed folder, 0x05 both compressions, and 0x08
    // none of these.
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"no magic", [](Layout& p) { p.bytes[0] = 'Q'; }},
        {"an unknown version", [](Layout& p) { put32(p.bytes, 4, 4); }},
        {"a tree offset inside the header", [](Layout& p) { put32(p.bytes, 8, 1); }},
        {"a tree offset past the end", [&](Layout& p) { put32(p.bytes, 8, quint32(size + 100)); }},
        {"a tree offset too near the end for the root",
         [&](Layout& p) { put32(p.bytes, 8, quint32(size - 13)); }},
        {"a data offset past the end", [&](Layout& p) { put32(p.bytes, 12, quint32(size + 1)); }},
        {"a names offset past the end", [&](Layout& p) { put32(p.bytes, 16, quint32(size + 1)); }},
        {"a names offset near the end", [&](Layout& p) { put32(p.bytes, 16, quint32(size - 2)); }},
        {"the root as its own child (a cycle)", [](Layout& p) { put32(p.bytes, p.node(0) + 10, 0); }},
        {"a folder holding itself and its siblings",
         [&](Layout& p) { put32(p.bytes, p.node(folder) + 10, 1); }},
        {"a folder holding the root", [&](Layout& p) { put32(p.bytes, p.node(folder) + 10, 0); }},
        {"two folders holding the same files",
         [&](Layout& p) {
             // Count and first child are both copied, so the range lies within the tree; what is
             // wrong is only that the same nodes are reached from two folders.
             put32(p.bytes, p.node(2) + 6, get32(p.bytes, p.node(1) + 6));
             put32(p.bytes, p.node(2) + 10, get32(p.bytes, p.node(1) + 10));
         }},
        {"a child range past the end of the tree",
         [&](Layout& p) { put32(p.bytes, p.node(folder) + 6, 1000); }},
        {"a child range that wraps around",
         [&](Layout& p) {
             // In 32 bits 0xffffffff + 2 wraps to 1, so a check that adds first and compares
             // afterwards would take this range as lying inside the tree.
             put32(p.bytes, p.node(folder) + 6, 2);
             put32(p.bytes, p.node(folder) + 10, 0xffffffff);
         }},
        {"a huge child count", [](Layout& p) { put32(p.bytes, p.node(0) + 6, 0xffffffff); }},
        {"a name offset past the end", [&](Layout& p) { put32(p.bytes, p.node(file), 0x7ffffff0); }},
        {"a name longer than the file", [&](Layout& p) { put16(p.bytes, p.nameAt(file), 0xffff); }},
        {"a name with a wrong hash",
         [&](Layout& p) { p.bytes[p.nameAt(file) + 5] = char(p.bytes[p.nameAt(file) + 5] ^ 1); }},
        {"an empty name", [&](Layout& p) { p.rename(file, QString()); }},
        {"a name with a slash in it", [&](Layout& p) { p.rename(file, QStringLiteral("a/b")); }},
        {"a name with a control character", [&](Layout& p) { p.rename(file, QStringLiteral("a\nb")); }},
        {"the name ..", [&](Layout& p) { p.rename(file, QStringLiteral("..")); }},
        {"a lone surrogate in a name", [&](Layout& p) { p.rename(file, QString(QChar(0xd800))); }},
        {"a data offset past the end", [&](Layout& p) { put32(p.bytes, p.node(file) + 10, 0xfffffff0); }},
        {"a data length past the end",
         [&](Layout& p) { put32(p.bytes, p.lengthAt(file), quint32(size - p.lengthAt(file) - 3)); }},
        {"a huge data length", [&](Layout& p) { put32(p.bytes, p.lengthAt(file), 0xffffffff); }},
        {"unknown flags", [&](Layout& p) { put16(p.bytes, p.node(file) + 4, 0x08); }},
        {"a file as the root", [](Layout& p) { put16(p.bytes, p.node(0) + 4, 0); }},
        {"a compressed folder", [&](Layout& p) { put16(p.bytes, p.node(folder) + 4, 0x03); }},
        {"zlib and zstd at once", [&](Layout& p) { put16(p.bytes, p.node(file) + 4, 0x05); }},
        // The stored PNG's first four bytes, read as qCompress()'s unpacked length, are 2.3 GB.
        {"a zlib entry declaring a huge unpacked size",
         [&](Layout& p) { put16(p.bytes, p.node(file) + 4, 0x01); }},
        {"zstd in a format 1 pack", [&](Layout& p) { put16(p.bytes, p.node(file) + 4, 0x04); }},
    };
    // Were the whole pack refused as well, every check below would pass without proving anything.
    ASSERT_TRUE(ResourcePack::openData(pack.bytes)) << "the undamaged pack opens";
    for (const auto& [what, damage] : damages) {
        Layout damaged = pack;
        damage(damaged);
        // Guards against a damage that writes the value already there and so tests nothing.
        ASSERT_NE(damaged.bytes, pack.bytes) << what;
        writeBytes(data + QStringLiteral("Damaged.dll"), damaged.bytes);
        EXPECT_FALSE(ResourcePack::open(QStringLiteral("Damaged.dll"))) << what;
        EXPECT_FALSE(ResourcePack::openData(damaged.bytes)) << what;
    }
}

TEST_F(PackFolders, APackCutShortAnywhereCountsAsMissing)
{
    const QByteArray whole = fileBytes(writePack(data + QStringLiteral("Whole.dll")));
    ASSERT_TRUE(ResourcePack::openData(whole));
    // Within 64 bytes of either end every length is tried, between them every fifth. The full
    // length is left out, as that pack opens.
    for (qsizetype cut = 0; cut < whole.size(); cut += cut < 64 || cut > whole.size() - 64 ? 1 : 5) {
        EXPECT_FALSE(ResourcePack::openData(whole.left(cut))) << "cut at " << cut << " of " << whole.size();
        // The way through a file is taken only at multiples of 25, since each one costs a disk
        // write.
        if (cut % 25 == 0) {
            writeBytes(data + QStringLiteral("Cut.dll"), whole.left(cut));
            EXPECT_FALSE(ResourcePack::open(QStringLiteral("Cut.dll"))) << "cut at " << cut;
        }
    }
}

// Nodes appended to the tree (which rcc writes last) and given to one folder as its files: at
// MaxNodes nodes the pack still opens; one node more and it counts as missing.
TEST_F(PackFolders, APackOfMoreThanMaxNodesCountsAsMissing)
{
    const Layout pack(fileBytes(writePack(data + QStringLiteral("Whole.dll"))));
    ASSERT_EQ(pack.node(9), pack.bytes.size());
    const qsizetype file = pack.find(QStringLiteral("WAVE"), QStringLiteral("WOpenFo"));
    qsizetype folder = 1;
    // The loop has no bound of its own and relies on the WAVE folder being in the tree.
    while (pack.name(folder) != QLatin1String("WAVE"))
        ++folder;
    const auto withNodes = [&](qsizetype total) {
        Layout grown = pack;
        const QByteArray node = pack.bytes.mid(pack.node(file), pack.nodeSize);
        // Bytes added at the end of the file become nodes only because the tree is the last part.
        // For a total of 12 this adds three copies, nodes 9 to 11.
        grown.bytes += node.repeated(total - 9);
        // The folder now holds just the copies, starting at node 9. They share one name and one
        // data offset, so the entry can still be read, and the original file node no longer
        // belongs to any folder.
        put32(grown.bytes, grown.node(folder) + 6, quint32(total - 9));
        put32(grown.bytes, grown.node(folder) + 10, 9);
        return grown.bytes;
    };
    const auto full = ResourcePack::openData(withNodes(ResourcePack::MaxNodes));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->read(ResourceKind::Wave, QStringLiteral("WOpenFo")), QByteArray("RIFF....WAVE"));
    const QByteArray tooMany = withNodes(ResourcePack::MaxNodes + 1);
    EXPECT_FALSE(ResourcePack::openData(tooMany));
    writeBytes(data + QStringLiteral("Many.dll"), tooMany);
    EXPECT_FALSE(ResourcePack::open(QStringLiteral("Many.dll")));
}

// Packs as rcc writes them in every format and compression: every entry reads back byte for byte.
TEST_F(PackFolders, EveryFormatAndCompressionOfRccReadsByteForByte)
{
    // By default rcc compresses a file only if that saves enough; a threshold of 0 lowers this
    // bar, so more of the entries are stored compressed.
    const std::vector<QStringList> variants = {
        {QStringLiteral("--format-version"), QStringLiteral("1"), QStringLiteral("--no-compress")},
        {QStringLiteral("--format-version"), QStringLiteral("2"), QStringLiteral("--compress-algo"),
         QStringLiteral("zlib")},
        {QStringLiteral("--format-version"), QStringLiteral("3"), QStringLiteral("--compress-algo"),
         QStringLiteral("zlib"), QStringLiteral("--threshold"), QStringLiteral("0")},
        {QStringLiteral("--format-version"), QStringLiteral("3"), QStringLiteral("--compress-algo"),
         QStringLiteral("zstd"), QStringLiteral("--threshold"), QStringLiteral("0")},
        {}, // rcc's own default
    };
    int index = 0;
    for (const QStringList& options : variants) {
        // Each variant gets a folder of its own, so no pack or source file is left over from the
        // one before.
        const QString dir = root.path() + QStringLiteral("/rcc%1").arg(++index);
        const auto pack = ResourcePack::openPath(rccPack(dir, QStringLiteral("P.dll"), options));
        ASSERT_TRUE(pack) << options.join(QLatin1Char(' ')).toStdString();
        for (const auto& [file, bytes] : packFiles()) {
            const QString folder = file.section(QLatin1Char('/'), 0, 0);
            const QString name = file.section(QLatin1Char('/'), 1);
            EXPECT_EQ(pack->read(kindOf(folder), name), bytes)
                << file.toStdString() << " " << options.join(QLatin1Char(' ')).toStdString();
        }
        // Only the RCDATA entries are listed, and in alphabetical order, though rcc orders the
        // entries of a folder by the hash of their names.
        EXPECT_EQ(pack->names(ResourceKind::Png),
                  (QStringList{QStringLiteral("Noise"), QStringLiteral("Solid")}));
    }
}

// Damaged compressed data: the pack opens, but the one read of that entry fails; a declared
// unpacked size past MaxEntryBytes makes the pack count as missing.
TEST_F(PackFolders, DamagedCompressedDataFailsItsOneRead)
{
    const QString zlibOptions = QStringLiteral("--format-version 3 --compress-algo zlib --threshold 0");
    const Layout zlib(fileBytes(rccPack(root.path() + QStringLiteral("/zlib"), QStringLiteral("Z.dll"),
                                        zlibOptions.split(QLatin1Char(' ')))));
    const qsizetype solid = zlib.find(QStringLiteral("RCDATA"), QStringLiteral("Solid"));
    // If rcc had stored the entry uncompressed, the damages below would hit plain data and prove
    // nothing about unpacking.
    ASSERT_EQ(get16(zlib.bytes, zlib.node(solid) + 4), 0x01) << "stored with zlib";
    // A zlib entry is its 4-byte stored length, then the 4-byte unpacked size that qCompress puts
    // first, then the zlib stream. The stream therefore starts at unpackedAt + 4.
    const qsizetype unpackedAt = zlib.lengthAt(solid) + 4;
    const QByteArray solidBytes(200000, '\x11');

    // In the first three the stream is intact and unpacks to 200000 bytes, so only comparing that
    // with the declared size shows the damage. The last one lowers the stored length by 10, which
    // cuts off the end of the stream along with its closing checksum.
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> readDamages = {
        {"a declared unpacked size too small", [&](QByteArray& b) { put32(b, unpackedAt, 1000); }},
        {"a declared unpacked size too large", [&](QByteArray& b) { put32(b, unpackedAt, 200001); }},
        {"a declared unpacked size of 0", [&](QByteArray& b) { put32(b, unpackedAt, 0); }},
        {"a broken zlib header", [&](QByteArray& b) { b[unpackedAt + 4] = char(0xff); }},
        {"a broken zlib stream",
         [&](QByteArray& b) {
             // Starting 6 bytes in leaves the two-byte zlib header valid, so the error comes up
             // only while unpacking.
             for (int i = 6; i < 40; ++i)
                 b[unpackedAt + 4 + i] = char(0xa5);
         }},
        {"a zlib stream cut short",
         [&](QByteArray& b) { put32(b, zlib.lengthAt(solid), get32(b, zlib.lengthAt(solid)) - 10); }},
    };
    for (const auto& [what, damage] : readDamages) {
        QByteArray damaged = zlib.bytes;
        damage(damaged);
        const auto pack = ResourcePack::openData(damaged);
        // Opening does not unpack the entries, so this damage must not show before the read.
        ASSERT_TRUE(pack) << what;
        EXPECT_FALSE(pack->read(ResourceKind::Png, QStringLiteral("Solid"))) << what;
        // An undamaged neighbour must still read: one bad entry does not spoil the pack.
        EXPECT_EQ(pack->read(ResourceKind::Wave, QStringLiteral("Text")),
                  packFiles().at(QStringLiteral("WAVE/Text")))
            << what;
    }
    QByteArray unknownPackFlags = zlib.bytes;
    put32(unknownPackFlags, 20, 0x09); // format 3's header flags: zlib and an unknown one
    EXPECT_FALSE(ResourcePack::openData(unknownPackFlags));
    QByteArray huge = zlib.bytes;
    // One byte over the limit. The declared size alone decides, as the stream still holds only
    // 200000 bytes.
    put32(huge, unpackedAt, quint32(ResourcePack::MaxEntryBytes + 1));
    EXPECT_FALSE(ResourcePack::openData(huge));

    const QString zstdOptions = QStringLiteral("--format-version 3 --compress-algo zstd --threshold 0");
    const Layout zstd(fileBytes(rccPack(root.path() + QStringLiteral("/zstd"), QStringLiteral("S.dll"),
                                        zstdOptions.split(QLatin1Char(' ')))));
    const qsizetype zsolid = zstd.find(QStringLiteral("RCDATA"), QStringLiteral("Solid"));
    ASSERT_EQ(get16(zstd.bytes, zstd.node(zsolid) + 4), 0x04) << "stored with zstd";
    // The intact entry reads first, so the failure further down comes from the cut and not from
    // zstd support.
    ASSERT_EQ(ResourcePack::openData(zstd.bytes)->read(ResourceKind::Png, QStringLiteral("Solid")),
              solidBytes);
    QByteArray cut = zstd.bytes;
    // Three bytes less leave the start of the frame whole. The unpacked size stands there, as a
    // zstd entry has no separate size field, so the pack still opens and only the read fails.
    put32(cut, zstd.lengthAt(zsolid), get32(cut, zstd.lengthAt(zsolid)) - 3);
    const auto cutPack = ResourcePack::openData(cut);
    ASSERT_TRUE(cutPack);
    EXPECT_FALSE(cutPack->read(ResourceKind::Png, QStringLiteral("Solid")));
    QByteArray notZstd = zstd.bytes;
    notZstd[zstd.lengthAt(zsolid) + 4] = 'X'; // no zstd magic: no frame whose size could be known
    EXPECT_FALSE(ResourcePack::openData(notZstd));
}
