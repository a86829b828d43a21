// The assets generator: draws every picture of one pack and writes the pack.
//   assetgen --rcc <rcc> --pack <pack name> --out <file> --work <folder>
// The pack name "own" is the program's own resources, which the build compiles into the program.
#include <cstdio>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "group.h"
#include "pack.h"

namespace {

// The list is a static inside a function so that it is built on first use. Groups register while
// globals are being initialised, in an order between source files that is not fixed, and a plain
// global might not exist yet.
std::vector<AssetGroup>& registry()
{
    static std::vector<AssetGroup> groups;
    return groups;
}

} // namespace

// The result lets the macro call this as the initialiser of a constant. The pointers are kept as
// they are, so both strings must live as long as the program.
bool registerAssetGroup(const char* pack, const char* name, AssetGroupBuild build)
{
    registry().push_back({pack, name, build});
    return true;
}

const std::vector<AssetGroup>& assetGroups()
{
    return registry();
}

int main(int argc, char** argv)
{
    // Created before the groups run, since drawing text with QPainter needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption rccOption(QStringLiteral("rcc"), QStringLiteral("rcc program"),
                                       QStringLiteral("path"));
    const QCommandLineOption packOption(QStringLiteral("pack"), QStringLiteral("pack name"),
                                        QStringLiteral("name"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("pack file"),
                                       QStringLiteral("path"));
    const QCommandLineOption workOption(QStringLiteral("work"), QStringLiteral("work folder"),
                                        QStringLiteral("path"));
    parser.addOptions({rccOption, packOption, outOption, workOption});
    parser.process(app);
    const QString pack = parser.value(packOption);

    // The groups of a pack share one builder, so a name used by two of them is noticed.
    PackBuilder builder;
    int groups = 0;
    for (const AssetGroup& group : assetGroups())
        if (pack == QLatin1String(group.pack)) {
            group.build(builder);
            ++groups;
        }
    // A mistyped pack name ends here instead of producing an empty pack.
    if (groups == 0) {
        std::fprintf(stderr, "assetgen: no resources for pack %s\n", qPrintable(pack));
        return 1;
    }
    // Prints all the problems before giving up, and no pack is written if there are any.
    for (const QString& problem : builder.errors())
        std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(pack), qPrintable(problem));
    if (!builder.errors().isEmpty()) return 1;
    QString error;
    if (!builder.write(parser.value(rccOption), parser.value(workOption), parser.value(outOption), &error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
