#pragma once
// The records subsystem's hooks (how hooks plug in: app/services.h).
#include <functional>

#include "records/statfile.h"

namespace records {

struct Services
{
    // The upload of a scored deal's statistics to the deal-statistics service (StatSend), which
    // belongs to the on-line services; its result is not looked at.
    std::function<void(const StatRecord& record)> StatSend = [](const StatRecord&) {};
};
Services& services();

} // namespace records
