#pragma once
// With BRIDGE_TEST_CONTROL set, the program takes commands on its standard input, one a line,
// and answers each on its standard output, so that a test can drive the real program in a
// process of its own. Commands run in turn, each once the start-up is done or a modal window
// waits for the user:
//   wait NAME        "shown NAME" once a visible widget of that object name exists
//   click NAME       clicks that visible button or picture, or that enabled item of the popup
//                    menu: "clicked NAME"
//   click NAME X Y   presses and releases the left button at that point of the visible widget,
//                    as the mouse does: "clicked NAME"
//   rightclick NAME X Y   the same with the right button, and the context menu there:
//                    "rightclicked NAME"
//   state            "state SCREEN phase P deals D button7 on|off plays H auction on|over cards
//                    X,X,...": the screen (title, menu, table), the deal's phase, the deals of
//                    the match, whether Button7 waits, the hand the player plays now (0 none),
//                    the auction, and the x of each card of that hand in its picture
//   type NAME TEXT   sets the text of that visible line edit: "typed NAME"
//   accept           accepts the open modal dialog: "accepted"
//   text             once a modal window is open, its visible labels: "text LINE / LINE ..."
//   take             once a modal dialog is open, its labels and then accepts that one dialog:
//                    "took LINE / LINE ..." (notices that may stack read and close as one step)
//   grab FILE        saves a picture of the main window with the open windows over it: "grabbed"
//   menu             asks for the popup menu in the middle of the main window: "menu"
//   close            closes the main window: "closing"
class TForm1;

namespace app {

void InstallTestControl(TForm1& form);

} // namespace app
