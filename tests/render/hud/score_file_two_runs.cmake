# "password.txt" across runs: each step is a new process, so nothing but the file carries the
# high score from one to the next.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_step expected)
  execute_process(COMMAND ${RUN} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}" out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${expected}")
    message(FATAL_ERROR "${ARGN}: status ${status}, printed '${out}', expected '${expected}' ${err}")
  endif()
endfunction()

# No file yet: the run starts from nothing.
run_step("0 0" read ${WORK}/)
run_step("" write ${WORK}/ 2147483647 3)
file(SIZE ${WORK}/password.txt size)
if(NOT size EQUAL 36)
  message(FATAL_ERROR "password.txt is ${size} bytes, not 36")
endif()
run_step("2147483647 3" read ${WORK}/)
# The next record replaces it whole, and the one after that reads the new one.
run_step("" write ${WORK}/ 48210 1)
run_step("48210 1" read ${WORK}/)
file(GLOB leftovers ${WORK}/*)
list(LENGTH leftovers count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the writes left other files behind: ${leftovers}")
endif()

# The game's own start-up reads it back too, and --state reports it.
if(RUNNER)
  file(MAKE_DIRECTORY ${WORK}/game)
  file(COPY ${WORK}/password.txt DESTINATION ${WORK}/game)
  execute_process(COMMAND ${RUNNER} --user-dir ${WORK}/game --ms 3000 --state ${WORK}/state.json
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  file(READ ${WORK}/state.json state)
  if(NOT status EQUAL 0 OR NOT state MATCHES "\"highscore\": 48210" OR NOT state MATCHES "\"score\": 0"
     OR NOT state MATCHES "\"money\": 0")
    message(FATAL_ERROR "the game's start-up gave status ${status} and the state ${state} ${err}")
  endif()
endif()

# A file cut short counts as no file.
file(READ ${WORK}/password.txt code)
string(SUBSTRING "${code}" 0 30 cut)
file(WRITE ${WORK}/password.txt "${cut}")
run_step("0 0" read ${WORK}/)
