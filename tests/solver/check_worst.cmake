# Runs transport-worst and checks what it prints, the time for its form only;
# then that transport-bench takes the problem it prints and counts the same
# passes and shifts.
#   -DWORST=<program> -DBENCH=<program> -DARGS=<arguments separated by blanks>
#   -DLINES=<the lines before the time, separated by |>
function(fail what)
  message(FATAL_ERROR "${what}\nexit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()

separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${WORST}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "|" "\n" expected "${LINES}\n")
if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^${expected}solve_us: [0-9]+\\.[0-9]\n$")
  fail("expected:\n${expected}solve_us: …")
endif()

string(REGEX MATCH "^problem: ([^\n]*)\nstart: [a-z]+\n(passes: [0-9]+\nshifts: [0-9]+\n)" found "${out}")
set(counts "${CMAKE_MATCH_2}")
separate_arguments(numbers UNIX_COMMAND "${CMAKE_MATCH_1}")
execute_process(COMMAND "${BENCH}" ${numbers} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\n${counts}$")
  fail("transport-bench on the problem found does not count\n${counts}")
endif()
