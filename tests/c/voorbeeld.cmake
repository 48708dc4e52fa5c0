# With DOC and UIT: writes the first ```c block of the page DOC to UIT,
# untouched when it did not change, so that only an edit of the example
# builds it again. With PROGRAMMA and VERWACHT: runs the example and holds
# what it prints to the file VERWACHT.
cmake_minimum_required(VERSION 3.25)

if(DEFINED DOC)
  file(READ "${DOC}" pagina)
  string(FIND "${pagina}" "\n```c\n" begin)
  if(begin EQUAL -1)
    message(FATAL_ERROR "${DOC} heeft geen ```c-blok")
  endif()
  math(EXPR begin "${begin} + 6")
  string(SUBSTRING "${pagina}" ${begin} -1 rest)
  string(FIND "${rest}" "\n```" eind)
  if(eind EQUAL -1)
    message(FATAL_ERROR "het ```c-blok van ${DOC} sluit niet")
  endif()
  math(EXPR eind "${eind} + 1")
  string(SUBSTRING "${rest}" 0 ${eind} voorbeeld)
  file(WRITE "${UIT}.nieuw" "${voorbeeld}")
  file(COPY_FILE "${UIT}.nieuw" "${UIT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${UIT}.nieuw")
  return()
endif()

execute_process(COMMAND "${PROGRAMMA}" OUTPUT_VARIABLE uit ERROR_VARIABLE fout RESULT_VARIABLE status)
file(READ "${VERWACHT}" verwacht)
if(NOT status EQUAL 0 OR NOT uit STREQUAL verwacht)
  message(FATAL_ERROR "het voorbeeld gaf status ${status} en\n${uit}${fout}\nniet\n${verwacht}")
endif()
