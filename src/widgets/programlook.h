// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

// Sets up how the program's windows look, for every process that shows them (the
// program and the tests that drive its windows). Call it before the QApplication exists.
void prepareProgramLook();
