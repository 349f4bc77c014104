#pragma once

#include <QLoggingCategory>

// Reads and writes that fail where no one is there to be told (the settings and highlighter files
// written at exit, a stored value that cannot be read back): they are logged here instead of
// being dropped.
Q_DECLARE_LOGGING_CATEGORY(lcIo)
