/*
 * Derives both screen flags from one value, so they are never true together; Table clears both.
 */
#include "state/gameflow.h"

#include "state/state.h"

namespace app {

void setScreen(SharedState& s, GameFlow& flow, Screen screen)
{
    flow.screen = screen;
    s.TitleMode = screen == Screen::Title;
    s.MenuMode = screen == Screen::Menu;
}

} // namespace app
