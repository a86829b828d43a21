/*
 * Decodes cursor strips into frames, keeps them in numbered slots and puts them on widgets, with
 * one timer per animated slot moving all its carriers together. InstallCursors fills the slots; a
 * widget served before that gets the standard shape and keeps it until it is served again. The
 * screen-wide override cursor is handled apart from the slots, through Qt's own stack. A shared
 * depth counter tells SavedScreenCursor when a scope is in charge, so that saving and restoring
 * leave the scope's cursor alone.
 */
#include "look/cursors.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "look/cursorformat.h"
#include "platform/resourcepack.h"
#include "state/state.h"

namespace {

constexpr int MaxFrames = 64;
constexpr int DefaultFrameMs = 100;

// A missing entry reads as empty text, which fails to convert and so gives the fallback, as does
// text that is not a number.
int textNumber(const QImage& image, const char* key, int fallback)
{
    bool ok = false;
    const int value = image.text(QString::fromLatin1(key)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

std::optional<AnimatedCursor> DecodeAnimatedCursor(const QByteArray& data)
{
    // Decoded from memory: no temporary cursor file is ever written.
    QImage strip;
    if (!strip.loadFromData(data, "PNG")) return std::nullopt;
    const int size = strip.height();
    // Frames are square, so the width must be a whole multiple of the height: 96 x 32 gives 3
    // frames, 100 x 32 is refused.
    if (size <= 0 || strip.width() % size != 0) return std::nullopt;
    const int frames = strip.width() / size;
    if (frames < 1 || frames > MaxFrames) return std::nullopt;
    // The hot spot is kept inside the frame: 40 in a 32-pixel frame becomes 31. The height check
    // above also keeps the clamp's upper limit from falling below 0.
    const int hotX = std::clamp(textNumber(strip, cursorformat::HotSpotX, 0), 0, size - 1);
    const int hotY = std::clamp(textNumber(strip, cursorformat::HotSpotY, 0), 0, size - 1);
    AnimatedCursor cursor;
    cursor.frameMs = textNumber(strip, cursorformat::FrameMs, DefaultFrameMs);
    // A zero interval would make the timer fire on every pass of the event loop.
    if (cursor.frameMs <= 0) cursor.frameMs = DefaultFrameMs;
    for (int f = 0; f < frames; ++f)
        cursor.frames.append(QCursor(QPixmap::fromImage(strip.copy(f * size, 0, size, size)), hotX, hotY));
    return cursor;
}

std::optional<AnimatedCursor> LoadAnimatedCursor(const platform::ResourcePack& pack, const QString& name)
{
    const std::optional<QByteArray> data = pack.read(platform::ResourceKind::Cursor, name);
    if (!data) return std::nullopt;
    return DecodeAnimatedCursor(*data);
}

ScreenCursor CursorOf(const SharedState& state, CursorKind kind)
{
    // The enum's order must match the rows of CursorSets. OwnCursor is read at each call, so a
    // change of set reaches a widget only when its cursor is set again.
    return CursorSets[static_cast<std::size_t>(kind)][state.OwnCursor ? 1 : 0];
}

QCursor StillCursorOf(const SharedState& state, CursorKind kind)
{
    const ScreenCursor c = CursorOf(state, kind);
    const AnimatedCursor* own = c.own ? ScreenCursors::instance().find(c.own) : nullptr;
    // Taking the first frame is sound because install never keeps a cursor without frames.
    return own ? own->frames.first() : QCursor(c.standard);
}

namespace {

int& scopeDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

ScreenCursorScope::ScreenCursorScope(const SharedState& state, CursorKind kind)
{
    // Qt stacks override cursors, so a nested scope covers the outer one and its end uncovers it
    // again. Scopes must therefore end in the reverse order of their start.
    QApplication::setOverrideCursor(StillCursorOf(state, kind));
    ++scopeDepth();
}

ScreenCursorScope::~ScreenCursorScope()
{
    --scopeDepth();
    QApplication::restoreOverrideCursor();
}

int ScreenCursorScope::depth()
{
    return scopeDepth();
}

void SavedScreenCursor::save()
{
    if (ScreenCursorScope::depth() > 0) return;
    const QCursor* screen = QApplication::overrideCursor();
    // A copy is kept, since Qt's pointer is good only while that entry is on the stack.
    m_cursor = screen ? std::optional<QCursor>(*screen) : std::nullopt;
}

void SavedScreenCursor::restore() const
{
    // Inside a scope the scope's own cursor stands until it ends.
    if (ScreenCursorScope::depth() > 0) return;
    if (!m_cursor) {
        // One call takes off only the top entry, so the loop runs until the stack is empty.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    // Changing the top entry keeps the stack from growing at each restore; a new one is pushed
    // only when there is none.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(*m_cursor);
    else
        QApplication::setOverrideCursor(*m_cursor);
}

ScreenCursors::ScreenCursors(QObject* parent) : QObject(parent) {}

ScreenCursors& ScreenCursors::instance()
{
    // Lives with the application, like the screen's own cursor list.
    static QPointer<ScreenCursors> cursors;
    // The application object owns the instance, and the QPointer turns null when it is destroyed
    // with it.
    if (!cursors) cursors = new ScreenCursors(QCoreApplication::instance());
    return *cursors;
}

void ScreenCursors::install(int number, AnimatedCursor cursor)
{
    // Removing first drops the old timer, frame position and carriers. Widgets must be put again
    // to follow the new cursor.
    remove(number);
    if (cursor.frames.isEmpty()) return;
    Slot& slot = m_slots[number];
    slot.cursor = std::move(cursor);
    if (slot.cursor.frames.size() > 1) {
        slot.timer = new QTimer(this);
        slot.timer->setInterval(slot.cursor.frameMs);
        // The slot is looked up by number at each tick; remove deletes the timer with the slot, so
        // the lookup finds it.
        connect(slot.timer, &QTimer::timeout, this, [this, number] { advance(m_slots.at(number)); });
    }
}

void ScreenCursors::remove(int number)
{
    const auto found = m_slots.find(number);
    if (found == m_slots.end()) return;
    // The slot holds a plain pointer, so erasing it would leave the timer running, and its next
    // tick would look up a missing number.
    delete found->second.timer;
    m_slots.erase(found);
}

const AnimatedCursor* ScreenCursors::find(int number) const
{
    const auto found = m_slots.find(number);
    return found == m_slots.end() ? nullptr : &found->second.cursor;
}

void ScreenCursors::put(QWidget* widget, ScreenCursor cursor)
{
    if (!widget) return;
    // Leaving all slots first keeps a widget in one carrier list at most, and only once.
    release(widget);
    const auto found = cursor.own ? m_slots.find(cursor.own) : m_slots.end();
    if (found == m_slots.end()) {
        widget->setCursor(cursor.standard);
        return;
    }
    Slot& slot = found->second;
    // The widget joins at the slot's present frame, in step with the others; advance relies on
    // this when it compares cursors.
    widget->setCursor(slot.cursor.frames[slot.frame]);
    if (!slot.timer) return;
    slot.carriers.append(widget);
    if (!slot.timer->isActive()) slot.timer->start();
}

void ScreenCursors::release(QWidget* widget)
{
    for (auto& [number, slot] : m_slots)
        slot.carriers.removeAll(widget);
}

void ScreenCursors::advance(Slot& slot)
{
    const QCursor& shown = slot.cursor.frames[slot.frame];
    slot.frame = (slot.frame + 1) % slot.cursor.frames.size();
    const QCursor& next = slot.cursor.frames[slot.frame];
    // A widget that was given another cursor meanwhile no longer carries this one.
    slot.carriers.removeIf([&](const QPointer<QWidget>& w) { return !w || !(w->cursor() == shown); });
    for (const QPointer<QWidget>& widget : slot.carriers)
        widget->setCursor(next);
    // The timer rests while nobody carries the cursor; put starts it again.
    if (slot.carriers.isEmpty()) slot.timer->stop();
}

void InstallCursors(const platform::ResourcePack& pack)
{
    static const std::array<std::pair<int, const char*>, 4> names{
        {{31, "CURARROW"}, {32, "CURHAND"}, {33, "CURWAIT"}, {34, "CUREDIT"}}};
    ScreenCursors& cursors = ScreenCursors::instance();
    for (const auto& [number, name] : names) {
        std::optional<AnimatedCursor> cursor = LoadAnimatedCursor(pack, QString::fromLatin1(name));
        // A cursor that cannot be loaded empties its slot, so an older one does not linger and the
        // standard shape is used.
        if (cursor)
            cursors.install(number, std::move(*cursor));
        else
            cursors.remove(number);
    }
}

void SetCursorKind(const SharedState& state, QWidget* widget, CursorKind kind)
{
    ScreenCursors::instance().put(widget, CursorOf(state, kind));
}
