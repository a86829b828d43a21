/*
 * Keeps one shared observer pointer that is never null.
 */
#include "engine/observer.h"

namespace engine {

namespace {
Observer silentObserver;
Observer* current = &silentObserver;
} // namespace

void setObserver(Observer* o)
{
    // The object is not owned, so it must outlive its use here.
    current = o ? o : &silentObserver;
}

Observer& observer()
{
    return *current;
}

} // namespace engine
