#pragma once
// A window with the table on it at a given size, showing a deal of its own, over a state of its
// own, and a pacer that records in place of sleeping.
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/dealstate.h"
#include "look/cardload.h"
#include "state/state.h"
#include "view/flightpacer.h"
#include "view/tableview.h"

struct RecordingPacer : FlightPacer
{
    std::vector<QRect> strips;
    std::vector<int> pauses;
    void present(const QRect& strip) override { strips.push_back(strip); }
    void pause(int ms) override { pauses.push_back(ms); }
};

struct TableFixture
{
    explicit TableFixture(double scale = 1.0, int width = 760, int height = 500)
    {
        state.WindowScaleX = state.WindowScaleY = state.WindowScale = scale;
        state.WindowSizeMode = scale == 1.0 ? 1 : 3;
        // Small bitmaps at the base size, PNG faces at their own size from scale 2.
        state.CardPictureMode = scale == 1.0 ? 1 : 2;
        state.CardHeight = scale == 1.0 ? 96 : 198;
        LoadDeck(state); // sets CardWidth
        window = std::make_unique<QWidget>();
        window->setFixedSize(width, height);
        table = std::make_unique<TableView>(state, deal, window.get());
        table->ApplyTableColor();
        table->LayoutTable();
        table->ShowTable(true);
        window->show();
    }

    SharedState state;
    engine::DealState deal;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TableView> table;
};
