# Runs transport-bench and checks its exit code and what it prints.
#   -DBENCH=<program>  -DARGS=<arguments separated by blanks, quoted as in a shell>
#   -DLINES=<expected lines separated by |>: standard output must begin with
#    exactly these lines; with -DTIMED=<record bytes> the timing lines (checked
#    for their form only), the record's size, the Calculate and the check lines
#    must follow, without it nothing may follow
#   -DREFUSAL=<lines separated by |>, without LINES: exit code 1, no standard
#    output, and on standard error the program's name and exactly these lines
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${BENCH}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(NOT DEFINED LINES)
  string(REPLACE "|" "\n" refusal "transport-bench: ${REFUSAL}\n")
  if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL refusal)
    message(FATAL_ERROR "expected a refusal and exit code 1, got ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  return()
endif()

string(REPLACE "|" "\n" expected "${LINES}\n")
if(DEFINED TIMED)
  string(APPEND expected "solve_us: [0-9]+\\.[0-9]\nreference_us: [0-9]+\\.[0-9]\nspeedup: [0-9]+\\.[0-9]\n"
                         "recorded_us: [0-9]+\\.[0-9]\nrecord_bytes: ${TIMED}\ncalculate_us: [0-9]+\\.[0-9]\n"
                         "check_us: [0-9]+\\.[0-9]\n")
endif()
if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^${expected}$")
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}\nexpected stdout:\n${expected}")
endif()
