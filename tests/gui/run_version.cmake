# `transport --version`, with no display to open: the version on standard
# output and exit code 0, no window; to a full disk or a closed standard
# output, a line on standard error and exit code 5, as the command-line
# programs answer.
# Usage: cmake -DPROGRAM=<transport> -DVERSION=<version> -P run_version.cmake
set(ENV{DISPLAY} ":999")
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND "${PROGRAM}" --version RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 30)
if(NOT output STREQUAL "transport ${VERSION}\n" OR NOT errors STREQUAL "" OR NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, standard output: [${output}], standard error: [${errors}]")
endif()

execute_process(COMMAND "${PROGRAM}" --version RESULT_VARIABLE code OUTPUT_FILE /dev/full ERROR_VARIABLE errors
                TIMEOUT 30)
if(NOT errors STREQUAL "transport: не удалось записать результат: нет места на диске\n" OR NOT code STREQUAL "5")
  message(FATAL_ERROR "to /dev/full: exit code ${code}, standard error: [${errors}]")
endif()

execute_process(COMMAND sh -c "exec \"$0\" --version >&-" "${PROGRAM}" RESULT_VARIABLE code ERROR_VARIABLE errors
                TIMEOUT 30)
if(NOT errors STREQUAL "transport: не удалось записать результат: стандартный вывод закрыт\n" OR NOT code STREQUAL "5")
  message(FATAL_ERROR "to a closed standard output: exit code ${code}, standard error: [${errors}]")
endif()
