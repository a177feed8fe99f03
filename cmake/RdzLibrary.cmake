# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# rdz_add_library(<name> <sources...>)
# One static library per source folder. A library exports only its own folder,
# seen as "<folder>/<file>.h" through a folder of its own in the build tree, so a
# file can include a header of another folder only when its library links that
# folder's library: an include that goes the wrong way does not compile.
function(rdz_add_library name)
  add_library(${name} STATIC ${ARGN})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(exported "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${exported}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${exported}/${folder}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${exported}")
endfunction()
