# Runs "skipmoor-tool dump-level N" twice, in separate processes, for N = 1 to LAST and fails
# when the two listings of a level differ. -DTOOL=<skipmoor-tool> -DASSETS=<dir> -DLAST=<n>
foreach(level RANGE 1 ${LAST})
  foreach(run first second)
    execute_process(COMMAND ${TOOL} dump-level ${level} --assets ${ASSETS}
      OUTPUT_VARIABLE ${run} ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dump-level ${level} failed (${status}): ${errors}")
    endif()
  endforeach()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "dump-level ${level} gave two different levels")
  endif()
  if(first STREQUAL "")
    message(FATAL_ERROR "dump-level ${level} printed nothing")
  endif()
endforeach()
message(STATUS "dump-level is the same twice for levels 1 to ${LAST}")
