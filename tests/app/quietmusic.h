#pragma once
// The program's own calls of the main window without the music list, which comes from the
// network.
#include "app/programcalls.h"

class QuietMusicCalls : public app::ProgramCalls
{
  public:
    using ProgramCalls::ProgramCalls;
    void StartMusic() override {}
};
