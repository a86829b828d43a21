#pragma once
// The program's mouse cursors: the standard set or the program's own "red" set (screen cursors
// 31..34, from the own pack), chosen by OwnCursor. An own cursor may be animated: its frames
// advance on a timer on every widget that carries it. A slot whose resource is missing keeps the
// standard cursor.
#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

class QTimer;
class QWidget;
struct SharedState;
namespace platform {
class ResourcePack;
}

// The frames of one cursor and how long each shows (a still cursor has one frame).
struct AnimatedCursor
{
    QList<QCursor> frames;
    int frameMs = 0;
};

// Decodes a cursor resource (look/cursorformat.h); nullopt when it is damaged.
std::optional<AnimatedCursor> DecodeAnimatedCursor(const QByteArray& data);
// The cursor resource of that name in a pack, decoded from memory; nullopt when it is missing
// or damaged.
std::optional<AnimatedCursor> LoadAnimatedCursor(const platform::ResourcePack& pack, const QString& name);

enum class CursorKind : std::uint8_t { Plain, Clickable, Text, Busy };

// A cursor of a set: a standard shape, or an own screen cursor (31..34) with the standard shape
// in its place while that slot is empty.
struct ScreenCursor
{
    Qt::CursorShape standard;
    int own = 0;
};

// [kind][OwnCursor]: plain (arrow / 31), clickable (hand / 32), text (I-beam / 34), busy
// (hourglass / 33).
inline constexpr std::array<std::array<ScreenCursor, 2>, 4> CursorSets{{
    {{{Qt::ArrowCursor}, {Qt::ArrowCursor, 31}}},
    {{{Qt::PointingHandCursor}, {Qt::PointingHandCursor, 32}}},
    {{{Qt::IBeamCursor}, {Qt::IBeamCursor, 34}}},
    {{{Qt::WaitCursor}, {Qt::WaitCursor, 33}}},
}};

// The cursor of a kind in the set that OwnCursor chooses.
ScreenCursor CursorOf(const SharedState& state, CursorKind kind);

// The registered own cursors and the animation of the widgets that carry them.
class ScreenCursors : public QObject
{
  public:
    static ScreenCursors& instance();

    void install(int number, AnimatedCursor cursor);
    void remove(int number);
    const AnimatedCursor* find(int number) const;
    // Puts the cursor on the widget (the standard shape when its own slot is empty).
    void put(QWidget* widget, ScreenCursor cursor);

  private:
    explicit ScreenCursors(QObject* parent);
    struct Slot
    {
        AnimatedCursor cursor;
        int frame = 0;
        QTimer* timer = nullptr;
        QList<QPointer<QWidget>> carriers;
    };
    void advance(Slot& slot);
    void release(QWidget* widget);

    std::map<int, Slot> m_slots;
};

// "CURARROW" as screen cursor 31 and "CURHAND", "CURWAIT", "CUREDIT" as 32, 33, 34, from the pack.
void InstallCursors(const platform::ResourcePack& pack);
// Gives the widget the cursor of that kind from the current set.
void SetCursorKind(const SharedState& state, QWidget* widget, CursorKind kind);
// The cursor of a kind from the current set as one still cursor (an own cursor's first frame).
QCursor StillCursorOf(const SharedState& state, CursorKind kind);

// The screen's cursor while it lives: the cursor of a kind over every window, put back after.
// For work that holds the event loop (the computer's search), where no frame would advance.
class ScreenCursorScope
{
  public:
    ScreenCursorScope(const SharedState& state, CursorKind kind);
    ~ScreenCursorScope();
    ScreenCursorScope(const ScreenCursorScope&) = delete;
    ScreenCursorScope& operator=(const ScreenCursorScope&) = delete;
    // How many scopes live now.
    static int depth();
};

// The screen's cursor as the main window keeps it (its SavedCursor): saved at every paint and
// after the options, put back once a trick is gathered and after the player's card, so that a
// screen cursor left behind by some work does not outlive it. A save while a scope of the work
// lives keeps the cursor from before the scope.
class SavedScreenCursor
{
  public:
    void save();
    void restore() const;
    // The cursor saved: nothing when the screen had none of its own.
    const std::optional<QCursor>& cursor() const { return m_cursor; }

  private:
    std::optional<QCursor> m_cursor;
};
