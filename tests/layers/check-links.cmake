# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# cmake -DALLOWED_<folder>=<libraries, comma-separated>... -DLINKS=<folder|test|library,...>
#       -P check-links.cmake
# Fails naming every test that links a library its folder's layer may not use.
cmake_minimum_required(VERSION 3.16)
string(REPLACE "," ";" links "${LINKS}")
set(outside)
foreach(row IN LISTS links)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 folder)
  list(GET fields 1 test)
  list(GET fields 2 library)
  string(REPLACE "," ";" allowed "${ALLOWED_${folder}}")
  if(NOT library IN_LIST allowed)
    list(APPEND outside "${folder}/${test} links ${library}")
  endif()
endforeach()
list(LENGTH links checked)
if(checked EQUAL 0)
  message(FATAL_ERROR "no test links were given to check")
endif()
if(outside)
  string(REPLACE ";" "\n  " outside "${outside}")
  message(FATAL_ERROR "tests out of their layer:\n  ${outside}")
endif()
message(STATUS "${checked} links of tests checked")
