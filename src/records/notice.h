#pragma once
// The records subsystem shows its messages through the program's one notice hook.
#include <QLoggingCategory>

#include "state/notice.h"

Q_DECLARE_LOGGING_CATEGORY(lcRecords)
