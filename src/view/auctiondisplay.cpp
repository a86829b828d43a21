/*
 * Holds one pointer for the whole program, returned by reference so callers can set it.
 */
#include "view/auctiondisplay.h"

AuctionDisplay*& currentAuctionDisplay()
{
    static AuctionDisplay* display = nullptr;
    return display;
}
