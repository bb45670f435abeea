# Starts the program on the offscreen platform with the closewindow plugin,
# which closes its window once shown; passes when the window was closed and
# the program then ended with exit code 0.
# Usage: cmake -DPROGRAM=<transport> -DPLUGINS=<dir with generic/> -P run_and_close.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QT_PLUGIN_PATH} "${PLUGINS}")
set(ENV{QT_QPA_GENERIC_PLUGINS} closewindow)
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE code ERROR_VARIABLE errors TIMEOUT 60)
message("${errors}")
if(NOT errors MATCHES "closing \"Транспортная задача")
  message(FATAL_ERROR "the program's window did not appear")
endif()
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0")
endif()
