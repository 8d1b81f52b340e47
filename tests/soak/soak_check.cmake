# skipmoor-tool soak, briefly: 12,000 frames of play (a few seconds, longer in a slower build or
# on a loaded machine, the same play in each), the editor's among them, pass with a report of what
# was played; the same over assets without their fonts fails at once, naming the error line, the
# frame and the seed.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${TOOL} soak --frames 12000 --seed 3 --assets ${ASSETS}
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
# The editor was visited, and its saves, checks and test plays were played with.
foreach(count visits saves library_actions checks verdicts test_plays)
  string(JSON value GET "${out}" editor ${count})
  if(value LESS 1)
    message(FATAL_ERROR "a short soak did no editor ${count}:\n${out}")
  endif()
endforeach()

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
