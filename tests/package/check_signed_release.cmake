# Signs the second build (left by reproduce_build.cmake) with a throwaway certificate made here,
# and checks the signed release: every shipped program carries a valid signature; the main
# program knows the signed uninstaller; the setup embeds the signed items back to back and
# carries their digests, so its start-up check of the items still passes; and the setup's own
# signature sits after its image, where it disturbs nothing.
#
#   cmake -DWORK=<scratch folder> -DPRESET=<configure preset> -DTARGET=<setup target>
#         -DCHECKER=<check_windows_program> -DSETUP=<path> -DITEMS=<path|...>
#         -DMAIN_TIME_STAMP=<seconds> -P check_signed_release.cmake
#
# SETUP and ITEMS (in the order the setup embeds them: the main program, the uninstaller, then
# the others) are relative to the build folder.
cmake_minimum_required(VERSION 3.25)
set(copy "${WORK}/sources")
set(build "${copy}/build/${PRESET}")
if(NOT EXISTS "${build}/CMakeCache.txt")
  message(FATAL_ERROR "no second build in ${build}")
endif()

set(keys "${WORK}/keys")
file(MAKE_DIRECTORY "${keys}")
execute_process(
  COMMAND openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=QVDLumorak Testsignatur"
          -addext "extendedKeyUsage=codeSigning"
          -keyout "${keys}/key.pem" -out "${keys}/certificate.pem"
  RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "openssl cannot make the throwaway certificate")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DQVD_SIGN_CERT=${keys}/certificate.pem"
          "-DQVD_SIGN_KEY=${keys}/key.pem" -DQVD_SIGN_PASSWORD_FILE= -DQVD_SIGN_TIME= .
  WORKING_DIRECTORY "${build}" RESULT_VARIABLE configured OUTPUT_QUIET)
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${build}" --target "${TARGET}" --parallel 2
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0 OR NOT built EQUAL 0)
  message(FATAL_ERROR "the signed build failed:\n${log}")
endif()

set(failures "")
string(REPLACE "|" ";" items "${ITEMS}")
list(TRANSFORM items PREPEND "${build}/")
set(setup "${build}/${SETUP}")
list(GET items 0 main_program)
list(GET items 1 uninstaller)

foreach(program IN ITEMS "${setup}" "${main_program}" "${uninstaller}")
  execute_process(
    COMMAND osslsigncode verify -CAfile "${keys}/certificate.pem" -in "${program}"
    RESULT_VARIABLE verified OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT verified EQUAL 0 OR NOT report MATCHES "Signature verification: ok")
    list(APPEND failures "no valid signature on ${program}:\n${report}")
  endif()
  set(stamp 0)
  if(program STREQUAL main_program)
    set(stamp "${MAIN_TIME_STAMP}")
  endif()
  execute_process(COMMAND "${CHECKER}" "${program}" --signed --time-stamp ${stamp}
                  RESULT_VARIABLE placed OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT placed EQUAL 0)
    list(APPEND failures "${program}: ${report}")
  endif()
endforeach()

# Whether the bytes of one file hold the given bytes (hexadecimal) at a whole byte.
function(holds file hex result)
  file(READ "${file}" content HEX)
  string(TOLOWER "${hex}" hex)
  set(${result} OFF PARENT_SCOPE)
  set(from 0)
  while(TRUE)
    string(SUBSTRING "${content}" ${from} -1 rest)
    string(FIND "${rest}" "${hex}" at)
    if(at LESS 0)
      return()
    endif()
    math(EXPR at "${from} + ${at}")
    math(EXPR odd "${at} % 2")
    if(odd EQUAL 0)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
    math(EXPR from "${at} + 1")
  endwhile()
endfunction()

# The main program hands removal only to the uninstaller it knows by digest: the signed one.
file(SHA256 "${uninstaller}" uninstaller_digest)
holds("${main_program}" "${uninstaller_digest}" known)
if(NOT known)
  list(APPEND failures "the main program does not carry the digest of the signed uninstaller")
endif()

# What the setup checks its items against at start-up: the digests of the signed items.
set(digests "")
foreach(item IN LISTS items)
  file(MD5 "${item}" digest)
  string(APPEND digests "${digest}")
endforeach()
holds("${setup}" "${digests}" carried)
if(NOT carried)
  list(APPEND failures "the setup does not carry the digests of the signed items")
endif()
execute_process(COMMAND "${CHECKER}" "${setup}" --signed --items ${items}
                RESULT_VARIABLE embedded OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT embedded EQUAL 0)
  list(APPEND failures "the signed setup and its items: ${report}")
endif()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "signed and checked in ${build}")
