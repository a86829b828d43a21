/*
 * Checks which table background LoadGraphics chooses, how it falls back when a pack is missing,
 * and whether the font names used by the program lead to installed faces holding the needed
 * letters. The background tests set the style, colour, look and window size in the shared state,
 * call LoadGraphics, and compare the shared table picture with one read directly from a pack. The
 * font tests need no packs, but the names have to be substituted before a face is looked up.
 */
#include "look/graphics.h"

#include <QFontInfo>
#include <QRawFont>
#include <QSet>

#include "look/pictures.h"
#include "picturefixture.h"
#include "platform/resourcepack.h"
#include "words/words.h"

namespace {

class Graphics : public PictureTest
{
  protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        state.WindowSizeMode = 1;
        state.BaseWidth = 760;
        state.BaseHeight = 500;
        // The picture set is shared between tests, so a background left from an earlier one could
        // make a check pass although nothing was loaded.
        pictures().TableBackground = QImage();
    }
    // An empty pack name means the program's own pack. A named pack is used without a check, so it
    // must still be in the data folder when a test asks for it.
    QImage packPicture(const QString& pack, const QString& name)
    {
        if (pack.isEmpty())
            return platform::ResourcePack::own().readImage(platform::ResourceKind::Jpeg, name);
        return platform::ResourcePack::open(pack)->readImage(platform::ResourceKind::Jpeg, name);
    }
};

} // namespace

TEST_F(Graphics, StyleTwoGreenIsTheProgramsOwnAtEverySize)
{
    // With no pack left, a true result and no notices show that this background is read from the
    // program itself.
    removeEveryPack();
    state.BackgroundStyle = 2;
    state.BackgroundColour = 0;
    EXPECT_TRUE(LoadGraphics(state, false));
    EXPECT_EQ(pictures().TableBackground, packPicture(QString(), QStringLiteral("FonG")));
    // Another window size must be served without a pack too, and the result has to match the base
    // size exactly.
    state.WindowSizeMode = 3;
    state.BaseWidth = 990;
    state.BaseHeight = 650;
    EXPECT_TRUE(LoadGraphics(state, false));
    EXPECT_EQ(pictures().TableBackground.size(), QSize(990, 650)); // FonGB stretched
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(Graphics, StyleAndColourChooseThePictureOfTheBackgroundPack)
{
    state.BackgroundStyle = 1;
    state.BackgroundColour = 0;
    EXPECT_TRUE(LoadGraphics(state, false));
    // The base size in SetUp equals that of the stored picture, so nothing is scaled and the
    // pixels can be compared directly.
    EXPECT_EQ(pictures().TableBackground,
              packPicture(QStringLiteral("QorBackG03.dll"), QStringLiteral("Fon01Gr")));
    state.BackgroundStyle = 10;
    state.BackgroundColour = 6;
    state.WindowSizeMode = 2;
    state.BaseWidth = 1400;
    state.BaseHeight = 800;
    EXPECT_TRUE(LoadGraphics(state, false));
    // The picture is scaled here, so only its size is checked.
    EXPECT_EQ(pictures().TableBackground.size(), QSize(1400, 800));
}

// Style 0 loads nothing and still reports success; the small magenta picture would be replaced or
// stretched if the loader touched it.
TEST_F(Graphics, StyleZeroKeepsThePictureThereIs)
{
    QImage kept(5, 5, QImage::Format_RGB32);
    kept.fill(Qt::magenta);
    pictures().TableBackground = kept;
    state.BackgroundStyle = 0;
    EXPECT_TRUE(LoadGraphics(state, false));
    EXPECT_EQ(pictures().TableBackground, kept);
}

// With the second argument true and look 1, the backdrop is taken first. The style and colour stay
// in the state untouched, so they are still there when the look is turned off.
TEST_F(Graphics, CardsLookTakesTheBackdropWithoutLookingAtTheStyle)
{
    state.BackgroundStyle = 7;
    state.BackgroundColour = 3;
    state.InterfaceLook = 1;
    EXPECT_TRUE(LoadGraphics(state, true));
    EXPECT_EQ(pictures().TableBackground.size(), QSize(760, 500));
    EXPECT_EQ(state.InterfaceLook, 1);
    EXPECT_EQ(state.BackgroundStyle, 7);
}

TEST_F(Graphics, MissingBackgroundPackShowsOneNoticeAndFallsBackToFonG)
{
    // The other graphics pack stays in place, so the single notice can come only from the
    // background pack.
    keepOnlyPacks({QStringLiteral("QorCGraph1.dll")});
    state.BackgroundStyle = 5;
    state.BackgroundColour = 2;
    EXPECT_FALSE(LoadGraphics(state, false));
    EXPECT_EQ(notices, QStringList{QStringLiteral("Can`t find the file QorBackG03.dll")});
    // The state is rewritten along with the picture, so a later load asks for the built-in
    // background and does not repeat the notice.
    EXPECT_EQ(state.BackgroundStyle, 2);
    EXPECT_EQ(state.BackgroundColour, 0);
    EXPECT_EQ(pictures().TableBackground, packPicture(QString(), QStringLiteral("FonG")));
}

// Language 1 is Russian: the sentence is translated and the file name stays as it is.
TEST_F(Graphics, NoticeIsInTheInterfaceLanguage)
{
    removeEveryPack();
    state.Language = 1;
    state.BackgroundStyle = 3;
    LoadGraphics(state, false);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Не удаётся найти файл QorBackG03.dll")});
}

TEST(Fonts, DefaultFacesReplaceTheSavedOnesAndKeepThePercents)
{
    SharedState state;
    // All four saved names differ from the defaults, so a slot that was skipped would show up
    // below.
    state.FontSlot = {QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("X"),
                      QStringLiteral("Y")};
    state.FontPercent = {80, 90, 110, 120};
    SetDefaultFonts(state);
    EXPECT_EQ(state.FontSlot[FontDecor], QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(state.FontSlot[FontSerif], QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(state.FontSlot[FontFixed], QStringLiteral("Fixedsys"));
    EXPECT_EQ(state.FontSlot[FontConew], QStringLiteral("Courier New"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(state.FontPercent, (std::array<std::int32_t, 4>{80, 90, 110, 120}));
}

TEST(Fonts, WindowsFaceNamesResolveToInstalledFaces)
{
    InstallFontSubstitutions();
    InstallFontSubstitutions(); // a second call changes nothing
    // Both spellings of Fixedsys are listed, since each has to reach the same installed face.
    const struct
    {
        const char* face;
        const char* installed;
    } cases[] = {{"Comic Sans MS", "Andika"},      {"Fixedsys", "DejaVu Sans Mono"},
                 {"FixedSys", "DejaVu Sans Mono"}, {"Courier New", "Liberation Mono"},
                 {"Arial", "Liberation Sans"},     {"MS Sans Serif", "Liberation Sans"},
                 {"Tahoma", "DejaVu Sans"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(c.face))).family(), QLatin1String(c.installed)) << c.face;
}

// Every letter of every word row stands in the interface faces themselves, bold or not, so that
// no word of English, Russian, German, French, Spanish, Italian or Czech mixes two faces; Chinese,
// Japanese and Korean letters all stand in the one CJK face.
TEST(Fonts, TheInterfaceFaceHoldsEveryLetterOfTheWords)
{
    InstallFontSubstitutions();
    // A raw font is one physical face without the fallback that normal text drawing uses, so
    // supportsCharacter answers for that face alone.
    const auto rawFont = [](const QString& family, bool bold) {
        QFont font(family);
        font.setPixelSize(20);
        font.setBold(bold);
        return QRawFont::fromFont(font);
    };
    const QRawFont cjk = rawFont(QStringLiteral("WenQuanYi Micro Hei"), false);
    for (const bool bold : {false, true}) {
        for (const char* face : {"Comic Sans MS", "Arial", "Courier New", "Fixedsys"}) {
            const QRawFont own = rawFont(QLatin1String(face), bold);
            ASSERT_TRUE(own.isValid()) << face;
            for (int language = 0; language < 10; ++language) {
                // A set reports a letter once per language, however many words contain it.
                QSet<char32_t> missing;
                for (int i = 0; i < AllWordRowCount; ++i)
                    for (const char32_t c : (*AllWordRows[i].row)[language].toUcs4()) {
                        // Control characters and spaces need no glyph of their own.
                        if (c < 0x20 || QChar::isSpace(c)) continue;
                        if (own.supportsCharacter(c)) continue;
                        // The shared face may stand in only from 0x2E80 up. A Latin or Cyrillic
                        // letter that the interface face lacks counts as missing even if the
                        // shared face has it.
                        if (c >= 0x2E80 && cjk.supportsCharacter(c)) continue; // the CJK and Hangul blocks
                        missing << c;
                    }
                QString letters;
                for (const char32_t c : missing)
                    letters += QString::fromUcs4(&c, 1);
                // The message lists the missing letters themselves, so a failure shows which ones
                // the face lacks.
                EXPECT_TRUE(missing.isEmpty()) << face << (bold ? " bold" : "") << " language " << language
                                               << ": " << letters.toStdString();
            }
        }
    }
}
