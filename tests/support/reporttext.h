// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "recordingsink.h"

// The report as the engine writes it: the runs' texts one after the other, CRLF line ends.
inline QString reportText(const ProgramState &state)
{
    RecordingSink sink;
    writeResultReport(state, sink);
    return sink.text();
}
