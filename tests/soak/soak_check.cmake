# skipmoor-tool soak, briefly: six seconds of play pass with a report of what was played; the
# same over assets without their fonts fails at once, naming the error line, the frame and the
# seed.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${TOOL} soak --minutes 0.1 --seed 3 --assets ${ASSETS}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a short soak exited with ${rc}:\n${out}")
endif()
string(JSON failure TYPE "${out}" failure)
string(JSON attempts GET "${out}" attempts)
string(JSON scenes GET "${out}" scenes_opened)
string(JSON peak GET "${out}" peak_rss_mb)
if(NOT failure STREQUAL "NULL" OR attempts LESS 1 OR scenes LESS 3 OR peak LESS 1)
  message(FATAL_ERROR "a short soak reported:\n${out}")
endif()

set(broken ${WORK}/assets_without_fonts)
file(REMOVE_RECURSE ${broken})
file(MAKE_DIRECTORY ${broken})
foreach(folder Images Sounds Music Levels)
  file(CREATE_LINK ${ASSETS}/${folder} ${broken}/${folder} SYMBOLIC)
endforeach()
execute_process(COMMAND ${TOOL} soak --minutes 1 --seed 3 --assets ${broken}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(JSON failure ERROR_VARIABLE no_failure GET "${out}" failure)
if(NOT rc EQUAL 1 OR NOT failure MATCHES "^error line: Font Fonts/Main: .* \\(frame [0-9]+, seed 3\\)$")
  message(FATAL_ERROR "a soak without fonts gave ${rc} and:\n${out}")
endif()
