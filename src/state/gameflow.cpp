#include "state/gameflow.h"

#include "state/state.h"

namespace app {

GameFlow& flow()
{
    static GameFlow f;
    return f;
}

void setScreen(Screen screen)
{
    flow().screen = screen;
    shared().TitleMode = screen == Screen::Title;
    shared().MenuMode = screen == Screen::Menu;
}

} // namespace app
