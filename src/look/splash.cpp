/*
 * Runs an animated title screen. A call of DrawSplash() with mode 0 checks the club file, builds
 * the still picture and resets the animation; each call with another mode draws one frame. Frames
 * are painted into the kept bitmap itself, without restoring its background, and then copied to
 * the window. Colours, frame count and picture positions live in SplashState between calls.
 */
#include "look/splash.h"

#include <QFile>
#include <QPainter>

#include "look/draw.h"
#include "look/graphics.h"
#include "look/piclib.h"
#include "platform/numeric.h"
#include "state/state.h"
#include "words/wordrow.h"

namespace {

constexpr std::array<quint32, SplashState::Letters> InitialRing{
    0x800080, 0xFFFF00, 0x4080FF, 0x800000, 0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0x000080, 0x00FF00};
// The starting points must lie on the orbit's edges, since NextOrbitPosition() compares for
// equality and leaves any other point where it is.
constexpr std::array<QPoint, 4> Corners{QPoint(155, 68), QPoint(550, 68), QPoint(155, 362), QPoint(550, 362)};
constexpr int OrbitLeft = 155, OrbitTop = 68, OrbitRight = 550, OrbitBottom = 362;

QFont pixelFont(const QString& family, int height, bool bold)
{
    QFont font(family);
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

void resetAnimation(SplashState& s)
{
    for (int k = 0; k < SplashState::Letters; ++k)
        s.ring[k] = colorFromTColor(InitialRing[k]);
    s.frame = 0;
    s.picturePosition = Corners;
}

void buildPicture(SplashState& s, int language, const WordRow& dateRow, const WordRow& creditsRow, QSize size,
                  const QString& version)
{
    // At least one pixel keeps the bitmap from being null, which a painter needs and drawFrame()
    // tests for.
    s.SplashBitmap = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    s.SplashBitmap.fill(Qt::black);
    QPainter p(&s.SplashBitmap);
    DrawPanel3D(130, 50, 630, 450, p);
    DrawPanel3D(230, 150, 530, 350, p);
    p.setFont(pixelFont(QStringLiteral("Comic Sans MS"), 24, false));
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::red);
    TextOutCenter(dateRow[language], 230, 530, 240, p);
    p.setPen(Qt::blue);
    TextOutCenter(creditsRow[language], 230, 530, 265, p);
    p.setPen(colorFromTColor(0x646400));
    TextOutCenter(version, 230, 530, 315, p);
    QImage logo;
    if (LoadPngFromLib(QStringLiteral("Logo"), QString(), logo)) {
        p.drawImage(250, 270, logo);
        p.drawImage(445, 270, logo);
    }
}

void drawFrame(SplashState& s, const QString& title, std::span<const QImage> imageList, QImage& window)
{
    if (s.SplashBitmap.isNull()) return;
    // Longer titles are cut, as the colour ring and the layout offsets have only that many
    // entries.
    const int n = std::min<int>(title.size(), SplashState::Letters);
    {
        // The inner block ends this painter before the bitmap is read for the copy into the
        // window.
        QPainter p(&s.SplashBitmap);
        // 1-2. The letters, each in its colour of the ring.
        const TitleLayout layout = LayoutTitle(title);
        p.setFont(pixelFont(QStringLiteral("Arial"), 44, true));
        p.setBackgroundMode(Qt::TransparentMode);
        // drawText() takes the baseline, so adding the ascent makes 175 the top of the text line.
        const int ascent = p.fontMetrics().ascent();
        for (int k = 0; k < n; ++k) {
            p.setPen(s.ring[k]);
            p.drawText(layout.startX + 26 * k + layout.offset[k], 175 + ascent, title.at(k));
        }
        // 3. The colours travel one letter on every tenth frame.
        if (s.frame >= 10) {
            // Rotating through reverse iterators moves each colour one place right and the last to
            // the front. From a reset it happens in frames 11, 21 and so on, after the letters are
            // drawn, so the change shows one frame later.
            std::rotate(s.ring.rbegin(), s.ring.rbegin() + 1, s.ring.rend());
            s.frame = 0;
        }
        ++s.frame;
        // 4. The pictures over the silver of the image list's background.
        for (std::size_t i = 0; i < s.picturePosition.size() && i < imageList.size(); ++i) {
            const QImage& picture = imageList[i];
            const QRect box(s.picturePosition[i], picture.size());
            p.fillRect(box, QColor(192, 192, 192));
            p.drawImage(box.topLeft(), picture);
        }
    }
    // 5. The whole picture into the window.
    if (!window.isNull()) {
        QPainter w(&window);
        w.drawImage(0, 0, s.SplashBitmap);
    }
    // 6. Each picture a pixel further round.
    for (QPoint& position : s.picturePosition)
        position = NextOrbitPosition(position);
}

} // namespace

ClubFileShape CheckClubFileShape(const QString& path)
{
    ClubFileShape shape;
    QFile file(path);
    // A file that cannot be opened gives the same answer as a missing one.
    if (!file.open(QIODevice::ReadOnly)) return shape;
    shape.exists = true;
    constexpr int Lines = 17;
    std::array<QByteArray, Lines> lines;
    int count = 0;
    // Reading stops at an 18th line: the shape is wrong already.
    while (!file.atEnd() && count <= Lines) {
        // The limit bounds the memory for one line; a longer line comes in pieces, and the first
        // of 4096 bytes fits none of the wanted lengths.
        QByteArray line = file.readLine(4096);
        // The line feed goes first, because only then is a carriage return the last character.
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        if (count < Lines) lines[count] = line;
        ++count;
    }
    if (count != Lines) return shape;
    for (int i = 0; i < Lines; ++i) {
        const int wanted = i < 5 ? 59 : i < 15 ? 26 : 28;
        if (lines[i].size() != wanted) return shape;
    }
    shape.goodShape = true;
    // Reached only with a good shape, so a damaged file never changes the language.
    shape.russian = lines[16].startsWith('1');
    return shape;
}

TitleLayout LayoutTitle(const QString& title)
{
    TitleLayout layout;
    const int n = std::min<int>(title.size(), SplashState::Letters);
    // Letters stand 26 apart, so 13 per letter centres the title on 381: six letters start at 381
    // - 78 = 303.
    layout.startX = 381 - 13 * n;
    const auto shiftLater = [&](int k, int by) {
        for (int j = k + 1; j < SplashState::Letters; ++j)
            layout.offset[j] += by;
    };
    for (int k = 0; k < n; ++k) {
        const QChar c = title.at(k);
        if (QStringView(u"WMМЖЮ").contains(c)) {
            shiftLater(k, 8);
            layout.startX -= 5;
        } else if (c == u'Q') {
            shiftLater(k, 6);
            layout.startX -= 4;
        } else if (c == u'I' || c == u'Í') {
            shiftLater(k, -12);
            layout.offset[k] += 3;
        } else if (c == u'-') {
            shiftLater(k, -10);
            layout.offset[k] += 3;
        }
    }
    return layout;
}

// Walks clockwise round the rectangle, one pixel a call. At a corner the finished edge's test
// fails and the next edge's takes over: (550, 68) goes to (550, 69). A full round takes 2 * (395 +
// 294) = 1378 calls.
QPoint NextOrbitPosition(QPoint p)
{
    if (p.y() == OrbitTop && p.x() < OrbitRight) return {p.x() + 1, p.y()};
    if (p.x() == OrbitRight && p.y() < OrbitBottom) return {p.x(), p.y() + 1};
    if (p.y() == OrbitBottom && p.x() > OrbitLeft) return {p.x() - 1, p.y()};
    if (p.x() == OrbitLeft && p.y() > OrbitTop) return {p.x(), p.y() - 1};
    return p;
}

void DrawSplash(SharedState& state, SplashState& splash, int mode, const QString& title,
                const WordRow& dateRow, const WordRow& creditsRow, std::span<const QImage> imageList,
                QImage& window, const QString& version)
{
    if (mode == 0) {
        SharedState& s = state;
        const ClubFileShape shape = CheckClubFileShape(s.ProgramDir + s.ClubFileName);
        // Without a club file both the damage flag and the language keep their values.
        if (shape.exists) {
            s.ClubFileDamaged = !shape.goodShape;
            if (shape.russian) s.Language = 1;
        }
        SetDefaultFonts(s);
        // The language has to be settled by now, since it picks the texts that are drawn into the
        // still picture. The window gives only its size here; its pixels change with the first
        // frame.
        buildPicture(splash, s.Language, dateRow, creditsRow, window.size(), version);
        resetAnimation(splash);
        return;
    }
    drawFrame(splash, title, imageList, window);
}

std::array<QImage, 4> LoadTitlePictures()
{
    std::array<QImage, 4> pictures;
    // Load results are ignored, so there are always four entries. Their order matters: drawFrame()
    // pairs entry i with position i, and the first starts at the top left corner.
    for (int i = 0; i < 4; ++i)
        LoadPngFromLib(QStringLiteral("GTitle%1").arg(i), QString(), pictures[i]);
    return pictures;
}
