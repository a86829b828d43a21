#include "look/graphics.h"

#include <memory>

#include <QFont>

#include "look/cardnames.h"
#include "look/piclib.h"
#include "look/pictures.h"
#include "platform/resourcepack.h"
#include "state/notice.h"
#include "state/state.h"

using platform::ResourcePack;

namespace {

bool baseSize(const SharedState& s)
{
    return s.WindowSizeMode == 1;
}

void stretchToTable(const SharedState& s, QImage& picture)
{
    if (!picture.isNull() && picture.size() != QSize(s.BaseWidth, s.BaseHeight))
        picture = picture.scaled(s.BaseWidth, s.BaseHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void useOwnBackground(const SharedState& s)
{
    QImage& background = pictures().TableBackground;
    LoadJpegResource(ResourcePack::own(), cards::backgroundName(2, 0, baseSize(s)), background);
    if (!baseSize(s)) stretchToTable(s, background);
}

} // namespace

bool LoadGraphics(SharedState& s, bool cardsLook)
{
    bool result = true;
    // 1. The cards look takes its backdrop from the interface pack.
    if (cardsLook) {
        const std::unique_ptr<ResourcePack> graph = ResourcePack::open(QLatin1String(cards::GraphicsLibrary));
        QImage backdrop;
        if (graph && LoadJpegResource(*graph, QStringLiteral("BGLilu"), backdrop)) {
            stretchToTable(s, backdrop);
            pictures().TableBackground = backdrop;
            return true;
        }
        if (!graph) noticeMissingFile(s.Language, QLatin1String(cards::GraphicsLibrary));
        s.SkinnedDialogs = false;
        s.InterfaceLook = 0;
        s.TableLook = 0;
        result = false;
    }
    // 2. Style 0 keeps the picture there is.
    if (s.BackgroundStyle == 0) return result;
    // 3. Style 2 in green is the program's own; any other comes from the background pack.
    if (s.BackgroundStyle == 2 && s.BackgroundColour == 0) {
        useOwnBackground(s);
        return result;
    }
    const std::unique_ptr<ResourcePack> pack = ResourcePack::open(QLatin1String(cards::BackgroundLibrary));
    if (!pack) {
        noticeMissingFile(s.Language, QLatin1String(cards::BackgroundLibrary));
        s.BackgroundStyle = 2;
        s.BackgroundColour = 0;
        useOwnBackground(s);
        return false;
    }
    // 4.-6. The picture of the style and colour, stretched at the larger window sizes. A picture
    // the pack lacks (or a style or colour out of range) shows the program's own.
    QImage picture;
    if (!LoadJpegResource(*pack, cards::backgroundName(s.BackgroundStyle, s.BackgroundColour, baseSize(s)),
                          picture)) {
        useOwnBackground(s);
        return result;
    }
    if (!baseSize(s)) stretchToTable(s, picture);
    pictures().TableBackground = picture;
    return result;
}

void InstallFontSubstitutions()
{
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    const QString sans = QStringLiteral("Liberation Sans"), mono = QStringLiteral("Liberation Mono");
    const QString dejaSans = QStringLiteral("DejaVu Sans"), dejaMono = QStringLiteral("DejaVu Sans Mono");
    const struct
    {
        const char* face;
        QStringList substitutes;
    } table[] = {
        // A friendly hand-like face that holds Latin, its accents and Cyrillic whole, so that no
        // word of the European languages mixes two faces; Chinese, Japanese and Korean letters
        // come from the CJK face.
        {"Comic Sans MS", {QStringLiteral("Andika"), dejaSans, cjk}},
        {"Fixedsys", {dejaMono, mono, cjk}},
        {"FixedSys", {dejaMono, mono, cjk}},
        {"Courier New", {mono, dejaMono, cjk}},
        {"Arial", {sans, dejaSans, cjk}},
        {"MS Sans Serif", {sans, dejaSans, cjk}},
        {"Tahoma", {dejaSans, sans, cjk}},
    };
    for (const auto& row : table) {
        const QString face = QLatin1String(row.face);
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, row.substitutes);
    }
}

void SetDefaultFonts(SharedState& s)
{
    InstallFontSubstitutions();
    s.FontSlot[FontDecor] = QStringLiteral("Comic Sans MS");
    s.FontSlot[FontSerif] = QStringLiteral("Comic Sans MS");
    s.FontSlot[FontFixed] = QStringLiteral("Fixedsys");
    s.FontSlot[FontConew] = QStringLiteral("Courier New");
}
