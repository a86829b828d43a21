/*
 * Puts the stored choices of button skin, language and fonts onto controls that already exist.
 * Each function reads the current state and overwrites what the controls had, so it can run again
 * after a change.
 */
#include "app/mainlook.h"

#include <QAction>

#include "app/mainwindow.h"
#include "look/mainfonts.h"
#include "look/qorcardsbutton.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "windows/login/waitwindow.h"
#include "words/words.h"

void ApplyButtonStyle(TForm1& form)
{
    const bool newStyle = form.state().NewButtons;
    QList<TQorCardsButton*> buttons = form.findChildren<TQorCardsButton*>();
    // The wait window's buttons are collected separately from the form's own children, and the
    // pointer is null while there is no such window.
    if (TFormWait* wait = FormWait()) buttons += wait->findChildren<TQorCardsButton*>();
    for (TQorCardsButton* b : buttons)
        b->setNewStyle(newStyle);
}

void ApplyLanguage(TForm1& form)
{
    const int lang = form.state().Language;
    form.setWindowTitle(UWords::GameNames[lang]);
    MainScreenControls& m = form.menu;
    m.Button[6]->setText(UWords::NewPlayer[lang]);
    m.Button9->setText(UWords::TopTen[lang]);
    m.Button10->setText(UWords::Options[lang]);
    m.Button11->setText(UWords::Exit[lang]);
    m.BMode->setText(UWords::Mode[lang]);
    m.BHistory->setText(UWords::History[lang]);
    m.Panel[4]->setText(MembersHeader(form.state().ClubListMode, lang));
    // Pointers to the word rows let one loop index them all by language. Until it has run, the
    // menu items show their object names, such as GenCount.
    const std::pair<QAction*, const WordRow*> items[] = {
        {form.GenCount, &UWords::GeneralScore},    {form.Quit, &UWords::ExitToMenu},
        {form.ChangeName, &UWords::ToChangeAName}, {form.MSpeed, &UWords::Speed},
        {form.MConv, &UWords::ZoningMap},          {form.Help, &UWords::Help},
        {form.Book, &UWords::Statistics},          {form.About, &UWords::About},
        {form.MRadio, &Qor_1_WordsAll::Radio},     {form.MChat, &UWords::Chat}};
    for (const auto& [action, row] : items)
        action->setText((*row)[lang]);
    // The caption and the banner are drawn, not set as text, so a new language needs them drawn
    // again; the title screen is left out.
    if (form.session().flow().screen != app::Screen::Title) {
        DrawCaption(m);
        DrawEliteBanner(m, form.state().NetworkMode);
    }
}

void ApplyMainFonts(TForm1& form)
{
    MainScreenControls& m = form.menu;
    ApplyMenuFonts(m.state, {m.Button[6], m.Button9, m.Button10, m.Button11, m.BMode, m.BHistory},
                   {m.Button[1], m.Button[2], m.Button[3], m.Button[4], m.Button[5], m.Panel[1], m.Panel[2],
                    m.Panel[3], m.Panel[4]});
    form.table->ApplyMainFonts();
}
