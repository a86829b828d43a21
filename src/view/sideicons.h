#pragma once
// The two columns of 48 x 48 icons at the edges of the main screen and the radio set beside the
// member buttons. Each icon is drawn over the piece of the menu background under it; the main
// window acts on their clicks.
struct MainScreenControls;

// The left column (more games, download, help, tournament, store) and the right one (support,
// World Top Ten, statistics, account). storeLink: a store address is known; the store icon
// shows only then, and only from a window scale of 1.3.
void ShowSideIcons(MainScreenControls& c, int accountState, bool storeLink);
// The radio set from a window scale of 1.6, with the lamp of the radio's state; hidden below.
void ShowRadioIcon(MainScreenControls& c);
