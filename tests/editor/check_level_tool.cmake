# skipmoor-tool check-level and render-level on level file pairs: authored level 1 is finishable
# with a route that ends right of where it starts, a level walled off by a column of land is not
# (naming the flag and its cell, and ending the search beside the wall), nor is one with its goal
# item boxed in (naming the item); a wide walled level searched for less time than it needs is
# not finished searching; a bad pair fails with the file, line and cell; render-level of
# the pair draws the same picture as render-level of the level's number.
cmake_minimum_required(VERSION 3.20)
set(levels ${SOURCE}/assets/Levels)
execute_process(COMMAND ${TOOL} check-level ${levels}/LevelContent1.txt ${levels}/LevelSettings1.txt
                        --assets ${ASSETS}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(JSON verdict GET "${out}" verdict)
string(JSON points LENGTH "${out}" route_x)
if(NOT rc EQUAL 0 OR NOT verdict STREQUAL "finishable" OR points LESS 10)
  message(FATAL_ERROR "level 1: exit ${rc}, ${out}")
endif()

# Writes a level file pair named NAME, runs check-level on it with a budget of SEGMENTS and
# fails unless it is not finishable with one place not reached, of that kind and cell, and the
# search ended in the cell given (columns and rows from 1).
function(expect_unreached name content settings segments kind column row end_column end_row)
  file(WRITE ${WORK}/${name}_content.txt "${content}")
  file(WRITE ${WORK}/${name}_settings.txt "${settings}")
  execute_process(COMMAND ${TOOL} check-level ${WORK}/${name}_content.txt
                          ${WORK}/${name}_settings.txt --assets ${ASSETS} --segments ${segments}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  string(JSON verdict GET "${out}" verdict)
  string(JSON targets LENGTH "${out}" unreached_targets)
  string(JSON got_kind GET "${out}" unreached_targets 0 kind)
  string(JSON got_column GET "${out}" unreached_targets 0 column)
  string(JSON got_row GET "${out}" unreached_targets 0 row)
  string(JSON got_end_column GET "${out}" end_column)
  string(JSON got_end_row GET "${out}" end_row)
  if(NOT rc EQUAL 2 OR NOT verdict STREQUAL "not finishable" OR NOT targets EQUAL 1
     OR NOT got_kind STREQUAL kind OR NOT got_column EQUAL column OR NOT got_row EQUAL row
     OR NOT got_end_column EQUAL end_column OR NOT got_end_row EQUAL end_row)
    message(FATAL_ERROR "${name}: exit ${rc}, ${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(no_goals "{\"LevelStyle\":1,\"TableCaptions\":[],\"LevelGoals\":[]}")
# A column of land in front of the flag: the search ends beside it.
expect_unreached(walled "0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;0;0;0;0;10;0;0;0\r\n0;66;0;0;0;10;0;88;0\r\n10;10;10;10;10;10;10;10;10\r\n"
                 "${no_goals}" 400 Finish 8 8 5 8)
string(JSON unreached GET "${out}" unreached)
if(NOT unreached STREQUAL "the goal flag at column 8, row 8")
  message(FATAL_ERROR "walled level: ${out}")
endif()
# A money bag asked for, boxed in by land a cell thick beside a flag the player reaches: only the
# bag is named, and the search ends on top of the box.
expect_unreached(boxed "0;0;0;0;0;0;0;0;0\r\n0;0;0;0;0;0;0;0;0\r\n0;0;0;0;0;0;0;0;0\r\n0;0;0;0;0;0;0;0;0\r\n0;0;0;0;0;0;0;0;0\r\n0;0;0;0;10;10;10;0;0\r\n0;66;0;0;10;202;10;88;0\r\n10;10;10;10;10;10;10;10;10\r\n"
                 "{\"LevelStyle\":1,\"TableCaptions\":[],\"LevelGoals\":[{\"Type\":202,\"Count\":1}]}"
                 600 MoneyBag 6 7 6 5)

# A wide level walled off in front of its flag, with a time limit far too short to search it all:
# the verdict says the search was not finished, exit 3.
set(wide "")
foreach(row RANGE 1 16)
  set(line "")
  foreach(column RANGE 1 120)
    set(cell 0)
    if(row EQUAL 16 OR column EQUAL 117)
      set(cell 10)
    elseif(row EQUAL 15 AND column EQUAL 2)
      set(cell 66)
    elseif(row EQUAL 15 AND column EQUAL 119)
      set(cell 88)
    endif()
    if(column EQUAL 1)
      set(line "${cell}")
    else()
      string(APPEND line ";${cell}")
    endif()
  endforeach()
  string(APPEND wide "${line}\r\n")
endforeach()
file(WRITE ${WORK}/wide_content.txt "${wide}")
file(WRITE ${WORK}/wide_settings.txt "${no_goals}")
execute_process(COMMAND ${TOOL} check-level ${WORK}/wide_content.txt ${WORK}/wide_settings.txt
                        --assets ${ASSETS} --segments 1000000 --seconds 0.05
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(JSON verdict GET "${out}" verdict)
string(JSON unfinished GET "${out}" unfinished)
if(NOT rc EQUAL 3 OR NOT verdict STREQUAL "not finished searching" OR NOT unfinished)
  message(FATAL_ERROR "a search past its time: exit ${rc}, ${out}")
endif()

file(WRITE ${WORK}/bad_content.txt "0;66;zz\r\n")
execute_process(COMMAND ${TOOL} check-level ${WORK}/bad_content.txt ${WORK}/walled_settings.txt
                ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "bad_content.txt, line 1, cell 3: 'zz' is not a number")
  message(FATAL_ERROR "bad pair: exit ${rc}, ${err}")
endif()

execute_process(COMMAND ${TOOL} render-level ${levels}/LevelContent2.txt ${levels}/LevelSettings2.txt
                        ${WORK}/pair.png --assets ${ASSETS} RESULT_VARIABLE rc1)
execute_process(COMMAND ${TOOL} render-level 2 ${WORK}/number.png --assets ${ASSETS} RESULT_VARIABLE rc2)
file(SHA256 ${WORK}/pair.png pair)
file(SHA256 ${WORK}/number.png number)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT pair STREQUAL number)
  message(FATAL_ERROR "render-level of the pair differs from level 2 (exits ${rc1}, ${rc2})")
endif()
