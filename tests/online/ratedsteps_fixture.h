#pragma once
// What the rated play tests share: a player who chooses rated play in the account dialog and
// answers No to every question, each sound, wait, notice, question and lamp written to the log;
// fresh account, rated and program states handed to the routines.
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "online/accountrecords.h"
#include "online/ratedgame.h"
#include "state/state.h"

class RatedStepsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        steps.OpenAccountDialog = [](std::uint8_t& state) { state = 3; };
        steps.PlaySound = [this](const QString& name) { log.push_back("sound " + name); };
        steps.Wait = [this](int ms) { log.push_back("wait " + QString::number(ms)); };
        steps.Notice = [this](const QString& text) { log.push_back("notice " + text); };
        steps.Confirm = [this](const QString& q) {
            log.push_back("ask " + q);
            return false;
        };
        steps.RedrawAccount = [this](std::uint8_t state) { log.push_back("lamp " + QString::number(state)); };
    }

    online::RatedSteps steps;
    std::vector<QString> log;
    // The program's state, the account and the rated flags the routines are handed.
    SharedState program;
    online::AccountData account;
    online::RatedState rated;
};
