#pragma once
// With BRIDGE_TEST_CONTROL set, the program takes commands on its standard input, one a line,
// and answers each on its standard output, so that a test can drive the real program in a
// process of its own. Commands run in turn, each once the start-up is done or a modal window
// waits for the user:
//   wait NAME        "shown NAME" once a visible widget of that object name exists
//   click NAME       clicks that visible button or picture, or that enabled item of the popup
//                    menu: "clicked NAME"
//   type NAME TEXT   sets the text of that visible line edit: "typed NAME"
//   accept           accepts the open modal dialog: "accepted"
//   text             the open modal window's visible labels: "text LINE / LINE ..."
//   grab FILE        saves a picture of the main window with the open windows over it: "grabbed"
//   menu             asks for the popup menu in the middle of the main window: "menu"
//   close            closes the main window: "closing"
class TForm1;

namespace app {

void InstallTestControl(TForm1& form);

} // namespace app
