# Runs `skipmoor-tool graph --edges N --seed S` for every line of REFERENCES ("edges seed
# sha256") and fails when a graph differs from the one recorded: the growth must keep making
# exactly the same choices however it is sped up.
file(STRINGS ${REFERENCES} lines REGEX "^[0-9]")
foreach(line IN LISTS lines)
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 0 edges)
  list(GET fields 1 seed)
  list(GET fields 2 expected)
  execute_process(COMMAND ${TOOL} graph --edges ${edges} --seed ${seed}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "skipmoor-tool graph --edges ${edges} --seed ${seed} exited with ${rc}")
  endif()
  string(SHA256 actual "${out}")
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "skipmoor-tool graph --edges ${edges} --seed ${seed} printed a different "
                        "graph than recorded (sha256 ${actual}, recorded ${expected})")
  endif()
endforeach()
list(LENGTH lines count)
message(STATUS "${count} graphs as recorded")
