/*
 * Builds fonts from the faces, percents and window scale in the shared state. SlotFont takes a
 * finished pixel height, so its callers apply ScaleFontSize first. The fonts are plain values:
 * after a change of slots, percents or window size, ApplyMenuFonts has to run again for the
 * widgets to follow.
 */
#include "look/mainfonts.h"

#include <QWidget>

#include "look/fontscale.h"
#include "platform/numeric.h"
#include "state/state.h"

using platform::Round;

QFont SlotFont(const SharedState& state, const QString& kind, int pixelHeight, bool bold)
{
    const int slot = fontSlotOfKind(kind);
    QFont f(slot >= 0 ? state.FontSlot[static_cast<std::size_t>(slot)] : QString());
    // Qt takes only pixel sizes above zero, so a height scaled down to nothing becomes 1.
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    return f;
}

QFont MainButtonFont(const SharedState& s)
{
    // Outside size mode 1 the height loses a tenth: 20 at 100 percent and window scale 1.5 gives
    // 20 * 1.5 * 0.9 = 27.
    const double factor = s.WindowSizeMode == 1 ? 1.0 : 0.9;
    return SlotFont(s, QStringLiteral("decor"),
                    Round(ScaleFontSize(20, QStringLiteral("decor"), s.FontPercent) * s.WindowScale * factor),
                    true);
}

namespace {

// A fixed-pitch face: the slot's, else the system's monospace faces.
QFont fixedPitch(QFont f)
{
    // Families are tried in order, so the slot's own face stays first.
    f.setFamilies({f.family(), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    f.setFixedPitch(true);
    f.setStyleHint(QFont::Monospace);
    return f;
}

} // namespace

QFont MenuRecordsFont(const SharedState& s)
{
    // The window scale is applied and rounded before the percent, unlike in MainButtonFont: scale
    // 1.25 gives 20, then 90 percent gives 18.
    return s.WindowSizeMode == 1
               ? MenuFittingFont(s)
               : fixedPitch(SlotFont(
                     s, QStringLiteral("conew"),
                     ScaleFontSize(Round(s.WindowScale * 16), QStringLiteral("conew"), s.FontPercent), true));
}

QFont MenuFittingFont(const SharedState& s)
{
    return fixedPitch(SlotFont(s, QStringLiteral("fixed"),
                               ScaleFontSize(11, QStringLiteral("fixed"), s.FontPercent), false));
}

QFont WaitButtonFont(const SharedState& s)
{
    return SlotFont(s, QStringLiteral("decor"), ScaleFontSize(20, QStringLiteral("decor"), s.FontPercent),
                    true);
}

// The decor face at the serif slot's height, as the waiting window has always had it.
QFont WaitLabelFont(const SharedState& s)
{
    return SlotFont(s, QStringLiteral("decor"), ScaleFontSize(16, QStringLiteral("serif"), s.FontPercent),
                    false);
}

void ApplyMenuFonts(const SharedState& state, const QList<QWidget*>& menuButtons,
                    const QList<QWidget*>& recordsList)
{
    const QFont buttons = MainButtonFont(state);
    // Null entries in either list are skipped.
    for (QWidget* w : menuButtons)
        if (w) w->setFont(buttons);
    const QFont records = MenuRecordsFont(state);
    for (QWidget* w : recordsList)
        if (w) w->setFont(records);
}
