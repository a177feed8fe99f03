#pragma once

#include <QString>

// Why the print system refused the last job that this thread handed to it; empty
// when it took the job, or when printing does not go through CUPS.
QString lastPrintJobRefusal();
