# Runs transport-bench and checks its exit code and what it prints.
#   -DBENCH=<program>  -DARGS=<arguments separated by blanks>
#   -DLINES=<expected lines separated by |>: standard output must begin with
#    exactly these lines; with -DTIMED=ON the timing, record-size, Calculate and check lines must follow,
#    without it nothing may follow
#   -DREFUSAL=<regex>, without LINES: exit code 1, no standard output and one
#    line on standard error that begins with the program's name and REFUSAL
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${BENCH}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(NOT DEFINED LINES)
  if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^transport-bench: ${REFUSAL}[^\n]*\n$")
    message(FATAL_ERROR "expected a one-line refusal and exit code 1, got ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  return()
endif()

string(REPLACE "|" "\n" expected "${LINES}\n")
if(TIMED)
  string(APPEND expected "solve_us: [0-9]+\\.[0-9]\nreference_us: [0-9]+\\.[0-9]\nspeedup: [0-9]+\\.[0-9]\n"
                         "recorded_us: [0-9]+\\.[0-9]\nrecord_bytes: [0-9]+\ncalculate_us: [0-9]+\\.[0-9]\n"
                         "check_us: [0-9]+\\.[0-9]\n")
endif()
if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^${expected}$")
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}\nexpected stdout:\n${expected}")
endif()
