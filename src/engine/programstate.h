#pragma once

#include "catalogue.h"
#include "scoring.h"
#include "teststate.h"

// Everything that lives for the whole run of the program. The application owns
// the one instance and hands it to every window that reads or writes it.
struct ProgramState
{
    TestState test;
    TestResult result;
    const TypeCatalogue catalogue{};
    RandomSource random;
};
