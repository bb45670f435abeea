# Starts the program with a display that does not exist: it must say so in
# one line on standard error and end with exit code 0.
# Usage: cmake -DPROGRAM=<transport> -P run_without_display.cmake
set(ENV{DISPLAY} ":999")
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{XDG_SESSION_TYPE})
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 30)
if(NOT errors STREQUAL "transport: cannot open the display :999\n" OR NOT output STREQUAL "")
  message(FATAL_ERROR "standard error: [${errors}], standard output: [${output}]")
endif()
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0")
endif()
