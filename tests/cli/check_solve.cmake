# Runs transport-solve and checks its exit code and what it prints.
#   cmake -DCODE=<exit code> [-DOUT=<texts>] [-DERR=<text>] [-DJSON=<checks>]
#         -P check_solve.cmake -- <program> <arguments...>
# The arguments after "--" reach the program as they are; {} stands for an
# empty argument, which a test's command line cannot carry.
#   OUT   texts separated by |, each of which standard output must hold
#   ERR   a text that standard error must hold; without it standard error
#         must be empty. On exit code 1 or 2 it must begin with the program's
#         name, and on 2 be one line.
#   JSON  checks separated by |, each <path>=<value> on standard output read
#         as JSON: the path's keys and indexes are separated by dots, and a
#         path ending in # stands for the length of the array there. A null
#         reads as null, true and false as ON and OFF.

set(command "")
set(after_separator OFF)
foreach(n RANGE 1 ${CMAKE_ARGC})
  if(n EQUAL CMAKE_ARGC)
    break()
  endif()
  set(argument "${CMAKE_ARGV${n}}")
  if(after_separator)
    if(argument STREQUAL "{}")
      set(argument "")
    endif()
    string(APPEND command " [==[${argument}]==]")
  elseif(argument STREQUAL "--")
    set(after_separator ON)
  endif()
endforeach()
cmake_language(EVAL CODE
  "execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)")

function(fail what)
  message(FATAL_ERROR "${what}\nexit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()

if(NOT code EQUAL CODE)
  fail("expected exit code ${CODE}")
endif()

string(REPLACE "|" ";" texts "${OUT}")
foreach(text IN LISTS texts)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    fail("standard output lacks: ${text}")
  endif()
endforeach()

if(DEFINED ERR)
  string(FIND "${err}" "${ERR}" at)
  if(at EQUAL -1 OR NOT err MATCHES "^transport-solve: [^\n]+\n")
    fail("standard error lacks: ${ERR}")
  endif()
  if(CODE EQUAL 2 AND NOT err MATCHES "^[^\n]*\n$")
    fail("more than one line on standard error")
  endif()
elseif(NOT err STREQUAL "")
  fail("unexpected standard error")
endif()

string(REPLACE "|" ";" checks "${JSON}")
foreach(check IN LISTS checks)
  string(REGEX MATCH "^([^=]+)=(.*)$" parts "${check}")
  set(path "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  string(REPLACE "." ";" keys "${path}")
  if(path MATCHES "#$")
    string(REGEX REPLACE "#$" "" path "${path}")
    string(REPLACE "." ";" keys "${path}")
    string(JSON value ERROR_VARIABLE error LENGTH "${out}" ${keys})
  else()
    string(JSON type ERROR_VARIABLE error TYPE "${out}" ${keys})
    if(type STREQUAL "NULL")
      set(value null)
    else()
      string(JSON value ERROR_VARIABLE error GET "${out}" ${keys})
    endif()
  endif()
  if(error OR NOT value STREQUAL expected)
    fail("JSON ${path}: expected ${expected}, got ${value} ${error}")
  endif()
endforeach()
