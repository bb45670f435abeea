# Checks that the English and the Russian manual page of a program name every
# option that the program's --help lists.
#   cmake -DPROGRAM=<program file> -DNAME=<program name> -DMAN=<man folder> -P check_man_pages.cmake
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE code OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${NAME} --help: exit code ${code}\n${err}")
endif()

# An option starts a word with one or two hyphens and a letter: not -32768,
# nor a quoted cell with its sign such as "-A2B3". Brackets, parentheses,
# commas and bars around options become blanks.
string(REGEX REPLACE "[][(),|]" " " help "${help}")
string(REGEX MATCHALL "[ \t\n]--?[A-Za-z][-A-Za-z]*" options "\n${help}")
list(TRANSFORM options STRIP)
list(REMOVE_DUPLICATES options)
if(NOT options)
  message(FATAL_ERROR "${NAME} --help lists no option:\n${help}")
endif()

set(missing "")
foreach(page IN ITEMS ${MAN}/${NAME}.1 ${MAN}/ru/${NAME}.1)
  file(READ ${page} text)
  # The page as it reads: roff's \- is a hyphen, \fB and the like change the font.
  string(REPLACE "\\-" "-" text "${text}")
  string(REGEX REPLACE "\\\\f([BIRP]|\\(..|\\[[^]]*\\])" "" text "${text}")
  foreach(option IN LISTS options)
    if(NOT text MATCHES "(^|[^-A-Za-z])${option}([^-A-Za-z]|$)")
      string(APPEND missing "\n  ${page}: ${option}")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "options of ${NAME} --help missing from its manual pages:${missing}")
endif()
list(JOIN options ", " named)
message(STATUS "${NAME}: ${named} in both pages")
