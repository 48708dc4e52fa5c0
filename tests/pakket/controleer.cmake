# Installs a finished build into a prefix of its own and uses it as a stranger
# would: the programs run from there, and another project builds against the
# library once through the CMake package and once with pkg-config alone.
#
# Run with cmake -P; the variables come from tests/CMakeLists.txt.

cmake_minimum_required(VERSION 3.25)

function(moet_bestaan pad)
  if(NOT EXISTS "${pad}")
    message(FATAL_ERROR "niet geïnstalleerd: ${pad}")
  endif()
endfunction()

# Runs a command with no library path from the caller, so that an installed
# program finds its libraries as it would for a user, or not at all.
function(draai uitvoer_var status_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${ARGN}
    OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE status)
  set(${uitvoer_var} "${uit}${fout}" PARENT_SCOPE)
  set(${status_var} "${status}" PARENT_SCOPE)
endfunction()

# Every run starts from nothing, so that nothing left from an earlier run or
# an older layout can make it pass.
file(REMOVE_RECURSE "${WERK}")
set(prefix "${WERK}/prefix")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BOUW}" --prefix "${prefix}" --config "${CONFIG}"
  COMMAND_ERROR_IS_FATAL ANY)

set(libdir "${prefix}/${LIBDIR}")
moet_bestaan("${prefix}/${INCLUDEDIR}/kwistelaar/afbreken.h")
moet_bestaan("${prefix}/${INCLUDEDIR}/kwistelaar/kwistelaar.h")
moet_bestaan("${libdir}/cmake/Kwistelaar/KwistelaarConfig.cmake")
moet_bestaan("${libdir}/pkgconfig/kwistelaar.pc")
moet_bestaan("${prefix}/${MANDIR}/man1/afbreek.1")
# The documents, with the licence they are given under.
moet_bestaan("${prefix}/${DOCDIR}/README.md")
moet_bestaan("${prefix}/${DOCDIR}/LICENSE")
file(STRINGS "${prefix}/${DOCDIR}/LICENSE" licentie LIMIT_COUNT 1)
if(NOT licentie STREQUAL "MIT License")
  message(FATAL_ERROR "${prefix}/${DOCDIR}/LICENSE begint niet met 'MIT License': ${licentie}")
endif()

# The library itself and the two names that point to it: the one the linker
# takes and the one a program asks for when it runs.
moet_bestaan("${libdir}/${BIBLIOTHEEK}")
foreach(naam IN ITEMS "${BIBLIOTHEEK_LINKER}" "${BIBLIOTHEEK_SONAME}")
  if(NOT IS_SYMLINK "${libdir}/${naam}")
    message(FATAL_ERROR "geen verwijzing: ${libdir}/${naam}")
  endif()
  file(REAL_PATH "${libdir}/${naam}" doel)
  file(REAL_PATH "${libdir}/${BIBLIOTHEEK}" echt)
  if(NOT doel STREQUAL echt)
    message(FATAL_ERROR "${libdir}/${naam} wijst naar ${doel}, niet naar ${BIBLIOTHEEK}")
  endif()
endforeach()

draai(uit status "${prefix}/${BINDIR}/${AFBREEK}" --version)
if(NOT status EQUAL 0 OR NOT uit STREQUAL "afbreek (Kwistelaar) ${VERSIE}\n")
  message(FATAL_ERROR "geïnstalleerde afbreek --version: status ${status}, uitvoer:\n${uit}")
endif()

if(VENSTER)
  set(desktop "${prefix}/${DATADIR}/applications/kwistelaar.desktop")
  moet_bestaan("${desktop}")
  draai(uit status "${DESKTOP_FILE_VALIDATE}" "${desktop}")
  if(NOT status EQUAL 0 OR NOT uit STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop}: status ${status}, uitvoer:\n${uit}")
  endif()
  # The icon the entry names by theme name, where a desktop looks for it
  # when the prefix's share folder is in XDG_DATA_DIRS: the hicolor theme.
  file(STRINGS "${desktop}" pictogram REGEX "^Icon=")
  string(REGEX REPLACE "^Icon=" "" pictogram "${pictogram}")
  if(NOT pictogram MATCHES "^[A-Za-z0-9_.-]+$")
    message(FATAL_ERROR "${desktop} noemt geen pictogram bij naam: Icon=${pictogram}")
  endif()
  set(svg "${prefix}/${DATADIR}/icons/hicolor/scalable/apps/${pictogram}.svg")
  moet_bestaan("${svg}")
  file(READ "${svg}" inhoud)
  if(NOT inhoud MATCHES "<svg[ \t\r\n]")
    message(FATAL_ERROR "${svg} is geen SVG")
  endif()

  draai(uit status --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    "${prefix}/${BINDIR}/${VENSTERPROGRAMMA}" --version)
  if(NOT status EQUAL 0 OR NOT uit STREQUAL "kwistelaar (Kwistelaar) ${VERSIE}\n")
    message(FATAL_ERROR "geïnstalleerde kwistelaar --version: status ${status}, uitvoer:\n${uit}")
  endif()
  # Without a display the window program says so and stops; getting that far
  # means the loader found every library it needs.
  draai(uit status --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    "${prefix}/${BINDIR}/${VENSTERPROGRAMMA}")
  if(NOT status EQUAL 1 OR NOT uit MATCHES "^kwistelaar: geen beeldscherm gevonden")
    message(FATAL_ERROR "geïnstalleerde kwistelaar: status ${status}, uitvoer:\n${uit}")
  endif()
endif()

# Through the CMake package.
set(cmake_bouw "${WERK}/cmake-bouw")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${BRON}" -B "${cmake_bouw}" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_FLAGS=${VLAGGEN}" "-DCMAKE_EXE_LINKER_FLAGS=${VLAGGEN}"
  COMMAND_ERROR_IS_FATAL ANY)
# A Kwistelaar installed elsewhere on the machine must not stand in for this one.
file(STRINGS "${cmake_bouw}/CMakeCache.txt" gevonden REGEX "^Kwistelaar_DIR:")
string(REGEX REPLACE "^[^=]*=" "" gevonden "${gevonden}")
file(REAL_PATH "${gevonden}" gevonden)
file(REAL_PATH "${libdir}/cmake/Kwistelaar" verwacht)
if(NOT gevonden STREQUAL verwacht)
  message(FATAL_ERROR "find_package vond ${gevonden}, niet ${verwacht}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${cmake_bouw}" --config "${CONFIG}"
  COMMAND_ERROR_IS_FATAL ANY)
draai(uit status "${cmake_bouw}/gebruiker")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gebruiker via het CMake-pakket: status ${status}\n${uit}")
endif()

# Through pkg-config alone, with only this prefix to search: the flags must
# not lean on any other package's .pc file.
set(ENV{PKG_CONFIG_PATH} "${libdir}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${libdir}/pkgconfig")
foreach(soort IN ITEMS includedir libdir)
  execute_process(COMMAND "${PKG_CONFIG}" --variable=${soort} kwistelaar
    OUTPUT_VARIABLE pad OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(REAL_PATH "${pad}" pad)
  string(TOUPPER ${soort} naam)
  file(REAL_PATH "${prefix}/${${naam}}" verwacht)
  if(NOT pad STREQUAL verwacht)
    message(FATAL_ERROR "pkg-config geeft ${soort} ${pad}, niet ${verwacht}")
  endif()
endforeach()
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs kwistelaar
  OUTPUT_VARIABLE vlaggen OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(vlaggen UNIX_COMMAND "${vlaggen}")
# C++17 is the least the header asks for.
execute_process(COMMAND "${CXX}" -std=c++17 -Wall -Wextra -Wpedantic -Werror ${VLAGGEN}
    "${BRON}/main.cpp" ${vlaggen} "-Wl,-rpath,${libdir}" -o "${WERK}/pkg-config-gebruiker"
  COMMAND_ERROR_IS_FATAL ANY)
draai(uit status "${WERK}/pkg-config-gebruiker")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gebruiker via pkg-config: status ${status}\n${uit}")
endif()
# The C example of docs/bibliotheek.md, as C99, with the same flags: the C
# header must not warn in a C program either.
execute_process(COMMAND "${CC}" -std=c99 -Wall -Wextra -Wpedantic -Werror ${VLAGGEN}
    "${C_VOORBEELD}" ${vlaggen} "-Wl,-rpath,${libdir}" -o "${WERK}/c-gebruiker"
  COMMAND_ERROR_IS_FATAL ANY)
draai(uit status "${WERK}/c-gebruiker")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "C-gebruiker via pkg-config: status ${status}\n${uit}")
endif()
