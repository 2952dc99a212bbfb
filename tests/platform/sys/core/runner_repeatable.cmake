# Runs tesari-headless twice with the same seed and key script and compares the pictures and
# states byte for byte; also checks that a frame is a 640 x 480 PNG, and that an unknown key
# name ends the run with status 1 and a message naming it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(run a b)
  execute_process(
    COMMAND ${RUNNER} --seed 7 --keys ${KEYS} --frame 100=${WORK}/${run}_100.png
            --frame 150=${WORK}/${run}_150.png --ms 200 --state ${WORK}/${run}.json
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} failed with ${status}: ${err}")
  endif()
endforeach()

foreach(name _100.png _150.png .json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a${name} ${WORK}/b${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "a${name} and b${name} differ")
  endif()
endforeach()

# The PNG header: signature, then IHDR with width 640 and height 480.
file(READ ${WORK}/a_100.png head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452000002800000" AND
   NOT head MATCHES "^89504e470d0a1a0a0000000d4948445200000280000001e0")
  message(FATAL_ERROR "a_100.png is not a 640 x 480 PNG: ${head}")
endif()
file(READ ${WORK}/a.json state)
if(NOT state MATCHES "\"ms\": 200" OR NOT state MATCHES "\"steps\": ")
  message(FATAL_ERROR "unexpected state: ${state}")
endif()

# Without --ms the run goes just past the last frame asked for, and still writes it.
execute_process(COMMAND ${RUNNER} --frame 100=${WORK}/plain.png RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/plain.png)
  message(FATAL_ERROR "--frame 100=plain.png alone failed (${status})")
endif()

file(WRITE ${WORK}/bad_keys.txt "10 down C\n20 down NOSUCHKEY\n")
execute_process(COMMAND ${RUNNER} --keys ${WORK}/bad_keys.txt --ms 50
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "NOSUCHKEY")
  message(FATAL_ERROR "an unknown key name gave status ${status} and: ${err}")
endif()
