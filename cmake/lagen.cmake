# The layers of the library and what each may include, for the top level and
# for the WebAssembly build, which takes the lower layers in too.
#
# Bottom first: each layer sees its own headers and those of the layers below
# it, the public headers of include/ too above the engine (those layers
# implement them), and nothing else. Headers are named from the project's
# root ("engine/deling.h") wherever they are included, so a target does not
# get the root on its include path but a folder in the build tree holding
# links to the headers it may see, and an include that reaches up or sideways
# fails to build.
#
# The rule sets beside the engine's own syllable rules, each a folder whose
# CMakeLists.txt makes the archive kwistelaar_<folder>: named here alone, so
# that the library, the WebAssembly build and the text layer that chooses
# between them all take a new one in.
set(kwistelaar_regelsets typografie)
set(kwistelaar_lagen engine ${kwistelaar_regelsets} tekst html epub)
get_filename_component(kwistelaar_wortel "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(kwistelaar_waarschuwingen doel)
  target_compile_options(${doel} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# kwistelaar_laag(doel map): a static archive of the layer whose folder begins
# `map` (engine, or engine/referentie for the engine's reference), with its
# headers, those of `map` itself, and those of the layers below. Position
# independent and hidden but for the public functions, so that the shared
# library takes it in whole and shows only those.
function(kwistelaar_laag doel map)
  string(REGEX REPLACE "/.*" "" laag "${map}")
  list(FIND kwistelaar_lagen "${laag}" hoogte)
  if(hoogte LESS 0)
    message(FATAL_ERROR "kwistelaar_laag: ${map} is in no layer of ${kwistelaar_lagen}")
  endif()
  list(SUBLIST kwistelaar_lagen 0 ${hoogte} mappen)
  list(APPEND mappen ${laag})
  if(NOT map STREQUAL laag)
    list(APPEND mappen ${map})
  endif()

  # Made again at every configure, so that a header taken away or a layer
  # no longer seen leaves no link behind.
  set(zicht "${PROJECT_BINARY_DIR}/lagen/${doel}")
  file(REMOVE_RECURSE "${zicht}")
  foreach(m IN LISTS mappen)
    file(GLOB koppen CONFIGURE_DEPENDS RELATIVE "${kwistelaar_wortel}/${m}" "${kwistelaar_wortel}/${m}/*.h")
    file(MAKE_DIRECTORY "${zicht}/${m}")
    foreach(kop IN LISTS koppen)
      file(CREATE_LINK "${kwistelaar_wortel}/${m}/${kop}" "${zicht}/${m}/${kop}" SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${doel} PUBLIC "$<BUILD_INTERFACE:${zicht}>")
  if(hoogte GREATER 0)
    target_include_directories(${doel} PUBLIC "$<BUILD_INTERFACE:${kwistelaar_wortel}/include>")
  endif()

  set_target_properties(${doel} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_features(${doel} PUBLIC cxx_std_20)
  kwistelaar_waarschuwingen(${doel})
endfunction()
