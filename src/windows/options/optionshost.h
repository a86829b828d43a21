#pragma once
// What the options dialog changes on the main window, which shows every change the moment a
// control is used. The main window implements it; the dialog knows nothing more of it.
struct MainScreenControls;
struct ServiceSettings;
struct SharedState;
class QWidget;

class OptionsHost
{
  public:
    virtual ~OptionsHost() = default;

    // The settings the dialog shows and changes.
    virtual SharedState& state() = 0;
    // Where the add-ons come from, and the time-outs of their downloads.
    virtual const ServiceSettings& webServices() const = 0;
    // The window the dialog opens over.
    virtual QWidget& optionsParent() = 0;
    // The menu's controls: the corner animations, the banner, the records list, the calendar.
    virtual MainScreenControls& menuControls() = 0;
    // The tab last shown, for the next opening in this run.
    virtual int& optionsPageIndex() = 0;
    virtual void applyCursors(bool withOptions) = 0;
    virtual void applyLanguage() = 0;
    virtual void applyButtonStyle() = 0;
    virtual void applyWindowSize() = 0;
    virtual void applyMainFonts() = 0;
    virtual void applyTableColor() = 0;
    // The table or the menu drawn again over the pictures now chosen.
    virtual void redrawWithNewPictures() = 0;
};
