# Runs `skipmoor-tool run` on a script that walks from the title into level 1 and pauses: every
# line must parse as JSON, the log must show the scenes and the pause, the status lines the
# countdown. A script with a bad line fails with the file and line named.
cmake_minimum_required(VERSION 3.20)
set(script ${WORK}/walk_and_pause.txt)
file(WRITE ${script} "# title, level select, level 1, then pause
wait 0.5
click ActiveZone
wait 0.5
click Slot1
wait 3
tap Escape   # pauses
wait 1
")
execute_process(COMMAND ${TOOL} run --script ${script} --assets ${ASSETS}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "skipmoor-tool run exited with ${rc}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(seen "")
foreach(line ${lines})
  string(JSON text ERROR_VARIABLE no_text GET "${line}" text)
  if(NOT no_text)
    list(APPEND seen "${text}")
  endif()
  string(JSON state ERROR_VARIABLE no_state GET "${line}" state)
  if(no_text AND no_state)
    message(FATAL_ERROR "not a log or status line: ${line}")
  endif()
  if(state STREQUAL "Playing")
    string(JSON time GET "${line}" time)
    string(JSON lives GET "${line}" lives)
    list(APPEND seen "Playing ${time} ${lives}")
  elseif(state STREQUAL "Paused")
    list(APPEND seen "Paused")
  endif()
endforeach()
foreach(expected "Opened scene LevelSelect" "Opened scene LevelHandler" "Playing 1:39 4"
                 "PauseButtonOnClick called..." "Paused")
  if(NOT expected IN_LIST seen)
    message(FATAL_ERROR "'${expected}' is missing from:\n${out}")
  endif()
endforeach()

file(WRITE ${WORK}/bad.txt "wait 1\npress Rigth\n")
execute_process(COMMAND ${TOOL} run --script ${WORK}/bad.txt --assets ${ASSETS}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "bad.txt:2: unknown key 'Rigth'")
  message(FATAL_ERROR "a bad key gave ${rc} and '${err}'")
endif()
