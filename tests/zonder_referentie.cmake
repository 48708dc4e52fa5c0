# Fails when the shared library holds a function of the step-by-step engine.
# That engine is for tests, benchmarks and fuzzers only; should a shipped
# file come to call it, the linker takes it in without a word, and the
# library grows and divides by the wrong engine.
#   cmake -DNM=nm -DBIBLIOTHEEK=libkwistelaar.so -P zonder_referentie.cmake
#
# Its functions are hidden, so only the full symbol table names them; the
# library is not stripped, and that table must list the engine's own local
# functions, or the check would pass on a library that shows nothing.

set(verboden
  "zoek_pad" "pad_is_geldig" "voeg_opvolger_toe" "bouw_graaf" "wis_graaf" "orden_voorkeur"
  "vind_opvolgers" "breek_af(" "deel_woord_stapsgewijs" "is_verboden_reeks"
  "zoek_begincluster(" "zoek_eindcluster(" "zoek_kern(" "codeer_woord_stapsgewijs"
  "kwistelaar::decodeer(" "kwistelaar::maak_klein(")

set(symbolen "")
foreach(tabel "" "-D")
  execute_process(COMMAND "${NM}" -C ${tabel} "${BIBLIOTHEEK}"
    OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -C ${tabel} ${BIBLIOTHEEK} failed: ${fout}")
  endif()
  string(APPEND symbolen "${uit}")
endforeach()

if(NOT symbolen MATCHES " t kwistelaar::")
  message(FATAL_ERROR "${BIBLIOTHEEK} lists no local function of its own: stripped?")
endif()

set(gevonden "")
foreach(naam IN LISTS verboden)
  string(FIND "${symbolen}" "${naam}" plaats)
  if(NOT plaats EQUAL -1)
    list(APPEND gevonden "${naam}")
  endif()
endforeach()
if(gevonden)
  message(FATAL_ERROR "${BIBLIOTHEEK} holds the step-by-step engine: ${gevonden}")
endif()
