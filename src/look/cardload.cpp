/*
 * Fills the shared picture caches with the faces, suit signs and backs of the chosen deck and
 * picks the back of the day. LoadDeck corrects the deck number, opens its library, loads faces and
 * suits, sets the card geometry and ends with LoadBacks, which needs that geometry to tell wide
 * from narrow. Whatever cannot be found is replaced by the program's own pictures, and the state's
 * deck or back family is set to 0 when a whole library is missing. ChooseBackOfDay only sets a
 * number; the drawing code turns it into a picture.
 */
#include "look/cardload.h"

#include <chrono>
#include <memory>

#include <QDate>
#include <QLoggingCategory>
#include <QPainter>

#include "look/cardnames.h"
#include "look/faceellipse.h"
#include "look/pictures.h"
#include "look/scales.h"
#include "platform/resourcepack.h"
#include "state/notice.h"
#include "state/state.h"

Q_LOGGING_CATEGORY(lcCards, "bridge.shared.cards")

using platform::ResourceKind;
using platform::ResourcePack;

namespace {

const QColor Silver(192, 192, 192);

// Where the pictures of one load come from: a pack opened for this load, or the program's own.
class PictureSource
{
  public:
    PictureSource() = default;
    // A null pack is allowed and means the program's own resources, so the result of a failed open
    // can be used directly.
    explicit PictureSource(std::unique_ptr<ResourcePack> pack) : m_pack(std::move(pack)) {}
    const ResourcePack& pack() const { return m_pack ? *m_pack : ResourcePack::own(); }
    bool isOwn() const { return !m_pack; }

  private:
    std::unique_ptr<ResourcePack> m_pack;
};

bool pngMode(const SharedState& s)
{
    return s.CardPictureMode != cards::BitmapMode;
}

QImage fitTo(const QImage& image, QSize size)
{
    // The proportions are not kept: the result fills the given size exactly.
    if (image.isNull() || image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A small suit picture at 20 x 20 on silver, the colour that becomes transparent.
QImage layOnSilver(const QImage& picture)
{
    QImage icon(cards::SuitIconSize, cards::SuitIconSize, QImage::Format_ARGB32);
    // Transparent parts of the picture show this silver and are cleared later by clearSilver. A
    // null picture leaves the whole icon silver, and so fully transparent.
    icon.fill(Silver);
    QPainter p(&icon);
    p.drawImage(QRect(0, 0, cards::SuitIconSize, cards::SuitIconSize), picture);
    p.end();
    return icon;
}

QImage clearSilver(QImage icon)
{
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
        // Only exact silver is cleared, alpha aside; an edge pixel blended with silver stays
        // visible.
        for (int x = 0; x < icon.width(); ++x)
            if ((row[x] & 0xffffff) == (Silver.rgb() & 0xffffff)) row[x] = 0;
    }
    return icon;
}

// The area of one colour that touches the top-left corner becomes silver.
void floodFillCorner(QImage& image, QRgb colour)
{
    // The colour must differ from silver. A filled pixel is recognised by no longer matching, so
    // filling silver with silver would never end.
    if ((image.pixel(0, 0) & 0xffffff) != (colour & 0xffffff)) return;
    std::vector<QPoint> stack{{0, 0}};
    while (!stack.empty()) {
        const QPoint pt = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so points outside the image and those already filled
        // are dropped here.
        if (!image.rect().contains(pt) || (image.pixel(pt) & 0xffffff) != (colour & 0xffffff)) continue;
        image.setPixel(pt, Silver.rgb());
        stack.insert(stack.end(),
                     {pt + QPoint(1, 0), pt - QPoint(1, 0), pt + QPoint(0, 1), pt - QPoint(0, 1)});
    }
}

// A missing face in a present pack shows the program's own face of that card.
QImage ownFace(int suit, int rank, bool png)
{
    const ResourcePack& own = ResourcePack::own();
    return png ? own.readImage(ResourceKind::Png, cards::faceName(0, suit, rank, true))
               : own.readImage(ResourceKind::Bitmap, cards::faceName(0, suit, rank, false));
}

void loadFaces(const PictureSource& source, int deck, bool png)
{
    PictureCaches& caches = pictures();
    const QSize small(cards::SmallWidth, cards::SmallHeight);
    // Both caches are emptied though only one is filled again, so no face of the former deck or
    // mode remains.
    caches.FaceBitmaps.fill(QImage());
    caches.FacePictures.fill(QImage());
    for (int rank = 1; rank <= RankCount; ++rank)
        for (int suit = 1; suit <= SuitCount; ++suit) {
            const QString name = cards::faceName(deck, suit, rank, png);
            // Only the program's own deck in bitmap mode is stored as bitmaps; the other
            // combinations read PNG resources, even when the result goes into the bitmap cache.
            const ResourceKind kind = deck == 0 && !png ? ResourceKind::Bitmap : ResourceKind::Png;
            QImage face = source.pack().readImage(kind, name);
            // Applied to the faces of library decks only, and before the fallback below, so that a
            // substituted face of the program is not inverted.
            if (!face.isNull() && deck != 0) cards::invertFaceEllipse(face);
            if (face.isNull()) {
                qCWarning(lcCards) << "no picture" << name << "in" << source.pack().path();
                face = ownFace(suit, rank, png);
            }
            // The same order as CardIndex: rank 3 of suit 2 goes to 2 * 4 + 2 - 1 = 9. The two
            // must change together.
            const std::size_t index = std::size_t((rank - 1) * SuitCount + suit - 1);
            if (png)
                caches.FacePictures[index] = face.convertToFormat(QImage::Format_ARGB32);
            else
                caches.FaceBitmaps[index] = fitTo(face, small).convertToFormat(QImage::Format_RGB32);
        }
}

void loadSuits(const PictureSource& source, int deck)
{
    PictureCaches& caches = pictures();
    for (int suit = 1; suit <= SuitCount; ++suit) {
        const std::size_t i = std::size_t(suit - 1);
        const QString name = cards::suitIconName(deck, suit);
        QImage icon = deck == 0 ? source.pack().readImage(ResourceKind::Bitmap, name)
                                : source.pack().readImage(ResourceKind::Png, name);
        if (icon.isNull())
            icon = ResourcePack::own().readImage(ResourceKind::Bitmap, cards::suitIconName(0, suit));
        QImage onSilver = layOnSilver(icon);
        // This one icon has a background of another grey. It must turn silver before clearSilver
        // runs, and only from the corner, so that the same grey inside the sign is kept.
        if (deck == 26 && suit == 2) floodFillCorner(onSilver, qRgb(0xC3, 0xC3, 0xC3));
        caches.SuitIcons[i] = clearSilver(onSilver);
        QImage symbol = source.pack().readImage(ResourceKind::Png, cards::suitSymbolName(deck, suit));
        if (symbol.isNull())
            symbol = ResourcePack::own().readImage(ResourceKind::Png, cards::suitSymbolName(0, suit));
        caches.SuitSymbols[i] = symbol.convertToFormat(QImage::Format_ARGB32);
    }
}

PictureSource openLibrary(const QString& fileName, int language, bool* found)
{
    std::unique_ptr<ResourcePack> pack = ResourcePack::open(fileName);
    *found = pack != nullptr;
    // The missing file is reported here, so the callers only need to choose their replacement.
    if (!pack) noticeMissingFile(language, fileName);
    return PictureSource(std::move(pack));
}

void setCardGeometry(SharedState& s, int deck)
{
    // Set first, since the shift and the widths below depend on it, as does the choice of backs in
    // LoadBacks.
    s.WideDeck = cards::isWideDeck(deck);
    // The shift of 5 is half the difference between the widths 71 and 61 used below.
    s.NarrowDeckShift = s.WideDeck || s.WindowSizeMode == 1 ? 0 : 5;
    // Below a scale of 1.3 this width stands for narrow decks too. From 1.3 the width 71 or 61 is
    // scaled, and from 2 the constant width of the deck's kind is taken. CardHeight is left as it
    // stands.
    s.CardWidth = 71;
    if (s.WindowScale >= 2)
        s.CardWidth = s.WideDeck ? cards::WideWidth : cards::NarrowWidth;
    else if (s.WindowScale >= 1.3)
        s.CardWidth = ScaleSize(s.WideDeck ? 71 : 61, scalesOf(s));
}

void loadBackPictures(const SharedState& s, const PictureSource& source, int family)
{
    PictureCaches& caches = pictures();
    const bool png = pngMode(s);
    const bool wide = s.WideDeck;
    // Slots beyond the family's count stay null, and the drawing code depends on that to repeat a
    // family of seven for higher numbers.
    caches.BackBitmaps.fill(QImage());
    caches.BackPictures.fill(QImage());
    for (int back = 1; back <= cards::backCount(family); ++back) {
        const QString name = cards::backName(family, back, png, wide);
        const ResourceKind kind = source.isOwn() && !png ? ResourceKind::Bitmap : ResourceKind::Png;
        QImage picture = source.pack().readImage(kind, name);
        if (picture.isNull()) {
            // A back missing from a present pack: the program's own back of that day.
            qCWarning(lcCards) << "no picture" << name << "in" << source.pack().path();
            // The substitutes repeat after seven: back 9 takes the program's back 2.
            const int day = (back - 1) % 7 + 1;
            picture =
                png ? ResourcePack::own().readImage(ResourceKind::Png, cards::backName(0, day, true, true))
                    : ResourcePack::own().readImage(ResourceKind::Bitmap,
                                                    cards::backName(0, day, false, true));
        }
        if (png)
            caches.BackPictures[std::size_t(back)] = picture.convertToFormat(QImage::Format_ARGB32);
        else
            caches.BackBitmaps[std::size_t(back)] =
                fitTo(picture, {cards::SmallWidth, cards::SmallHeight}).convertToFormat(QImage::Format_RGB32);
    }
}

} // namespace

bool LoadDeck(SharedState& s)
{
    if (s.DeckIndex >= cards::DeckCount) s.DeckIndex = 0;
    bool result = true;
    PictureSource source;
    if (s.DeckIndex != 0) {
        source = openLibrary(cards::deckLibrary(s.DeckIndex), s.Language, &result);
        // The source now stands for the program's own resources, so the deck number must become 0
        // to match the names looked up in it.
        if (!result) s.DeckIndex = 0;
    }
    const int deck = s.DeckIndex;
    loadFaces(source, deck, pngMode(s));
    loadSuits(source, deck);
    setCardGeometry(s, deck);
    // Has to come last: it reads WideDeck, and it may itself load deck 0 again and replace all
    // that was loaded above.
    LoadBacks(s);
    // Speaks for the deck's library only; DeckIndex tells which deck is in force after the call.
    return result;
}

bool LoadBacks(SharedState& s)
{
    if (s.BackFamily >= cards::BackFamilyCount) s.BackFamily = 0;
    const bool png = pngMode(s);
    // Decided before any library is opened, so no missing file is reported for backs the program
    // holds itself.
    if (cards::backIsOwn(s.BackFamily, png, s.WideDeck)) {
        loadBackPictures(s, PictureSource(), 0);
        return true;
    }
    bool found = false;
    PictureSource source = openLibrary(QLatin1String(cards::BackLibrary), s.Language, &found);
    if (found) {
        loadBackPictures(s, source, s.BackFamily);
        return true;
    }
    if (s.BackFamily == 0) {
        // A narrow deck needed the narrow default backs: the program's wide deck instead, which
        // loads the program's backs through LoadBacks.
        s.DeckIndex = 0;
        // This calls back into LoadBacks. It ends there because the program's own deck is wide and
        // its backs need no library.
        LoadDeck(s);
        return false;
    }
    s.BackFamily = 0;
    loadBackPictures(s, PictureSource(), 0);
    return false;
}

BackRandom& BackRandom::program()
{
    // Built once at the first call and shared from then on, so its state carries over between
    // draws.
    static BackRandom random = [] {
        BackRandom clock(0);
        clock.m_fromClock = true;
        return clock;
    }();
    return random;
}

void BackRandom::reseed()
{
    // A generator not marked as running from the clock ignores the call and goes on with its own
    // sequence, which keeps its results repeatable.
    if (m_fromClock)
        m_state = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  0x9E3779B97F4A7C15ull;
}

int BackRandom::next(int n)
{
    // splitmix64
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Gives 1 to n: with n = 10 a remainder of 7 becomes 8. n must be above 0, as it is the
    // divisor.
    return int(z % std::uint64_t(n)) + 1;
}

void ChooseBackOfDay(SharedState& s, const QDate& today, BackRandom& random)
{
    s.BackOfDay = std::uint8_t(today.dayOfWeek()); // Monday 1 .. Sunday 7
    if (s.AlwaysSameBack) s.BackOfDay = 7;
    // Comes last on purpose: for these families the random number replaces the weekday and also
    // the fixed back 7. Numbers 8 to 10 still find a picture if a family of seven is loaded
    // instead.
    if (s.BackFamily >= 8 && s.BackFamily <= 11) {
        random.reseed();
        s.BackOfDay = std::uint8_t(random.next(10));
    }
}

void ChooseBackOfDay(SharedState& state)
{
    ChooseBackOfDay(state, QDate::currentDate(), BackRandom::program());
}
