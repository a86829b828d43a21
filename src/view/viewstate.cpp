/*
 * Keeps one ViewState for the whole program, built when view() is first called.
 */
#include "view/viewstate.h"

ViewState& view()
{
    static ViewState state;
    return state;
}
