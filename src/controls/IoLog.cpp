/*
 * Defines the logging category under which failed file reads and writes are logged.
 */
#include "controls/IoLog.h"

Q_LOGGING_CATEGORY(lcIo, "tessamark.io")
