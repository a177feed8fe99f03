// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/catalogue.h"
#include "engine/scoring.h"
#include "engine/teststate.h"

// Everything that lives for the whole run of the program. The application owns
// the one instance and hands it to every window that reads or writes it.
struct ProgramState
{
    TestState test;
    TestResult result;
    const TypeCatalogue catalogue{};
    RandomSource random;
};
