#include "state/gameflow.h"

#include "state/state.h"

namespace app {

void setScreen(GameFlow& flow, Screen screen)
{
    flow.screen = screen;
    shared().TitleMode = screen == Screen::Title;
    shared().MenuMode = screen == Screen::Menu;
}

} // namespace app
