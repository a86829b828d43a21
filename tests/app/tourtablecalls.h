#pragma once
// The one call a tournament table makes of the program: its frames go out on the window's
// tournament table (app/tourtable.h). Everything else does nothing.
#include "app/appcalls.h"
#include "app/tourtable.h"

class TourTableCalls : public app::AppCalls
{
  public:
    explicit TourTableCalls(TForm1& form) : m_form(form) {}
    void SendTourFrame(const QByteArray& frame) override { app::tourTable(m_form).send(frame); }

  private:
    TForm1& m_form;
};
