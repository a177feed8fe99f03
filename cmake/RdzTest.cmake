# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# rdz_add_test(<name> [X11] SOURCES <files...> LIBS <targets...>)
# Builds one Qt Test executable and registers it with CTest. Widget tests run
# on the offscreen platform with settings and runtime files kept in the build
# tree, so a test run never touches the user's own files. X11 tests run instead
# on the private X display that tests/gui starts (Xvfb with a window manager).
function(rdz_add_test name)
  cmake_parse_arguments(ARG "X11" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test rdz_testsupport ${ARG_LIBS})
  if(ARG_X11)
    rdz_add_x11_run(${name} ${name})
  else()
    add_test(NAME ${name} COMMAND ${name})
    rdz_test_environment(${name} offscreen)
  endif()
endfunction()

# rdz_add_x11_run(<test name> <executable target> [arguments...])
# One more CTest run of a test executable, on the private X display with Qt's xcb platform.
function(rdz_add_x11_run name target)
  add_test(NAME ${name}
    COMMAND ${RDZ_X11_DISPLAY_SCRIPT} run ${RDZ_X11_DISPLAY_DIR} $<TARGET_FILE:${target}> ${ARGN})
  rdz_test_environment(${name} xcb)
  # One at a time: the runs share the display's clipboard, selection and focus.
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED x11_display LABELS x11
    RESOURCE_LOCK x11_display)
endfunction()

# rdz_add_x11_dbus_run(<test name> <executable target>)
# The same on the private X display, inside a D-Bus session of the test's own: for tests
# that start the session's accessibility bus (Qt's accessibility bridge comes on with it).
function(rdz_add_x11_dbus_run name target)
  add_test(NAME ${name}
    COMMAND ${RDZ_X11_DISPLAY_SCRIPT} run ${RDZ_X11_DISPLAY_DIR}
            dbus-run-session -- $<TARGET_FILE:${target}>)
  rdz_test_environment(${name} xcb)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED x11_display LABELS x11
    RESOURCE_LOCK x11_display)
endfunction()

function(rdz_test_environment name platform)
  set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
  file(MAKE_DIRECTORY "${home}/runtime")
  file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;LC_ALL=C.UTF-8")
endfunction()
