/*
 * Defines the logging category under which the records code files its warnings.
 */
#include "records/notice.h"

Q_LOGGING_CATEGORY(lcRecords, "bridge.records")
