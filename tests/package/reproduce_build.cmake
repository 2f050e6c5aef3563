# Builds the setup a second time, from nothing, out of a copy of the sources in another folder,
# and compares what it ships byte for byte with the first build: neither the folders nor the
# moment of a build may show in its bytes.
#
#   cmake -DSOURCE=<sources> -DBUILT=<first build folder> -DWORK=<scratch folder>
#         -DPRESET=<configure preset> -DTARGET=<target> -DCOMPARE=<path|path|...>
#         [-DSIGN_CERT=... -DSIGN_KEY=... -DSIGN_PASSWORD_FILE=... -DSIGN_TIME=...]
#         -P reproduce_build.cmake
#
# The compared paths are relative to the build folders. The second build stays in
# WORK/sources/build/<preset> for the checks that follow on it (and for a look when they differ).
cmake_minimum_required(VERSION 3.25)
set(copy "${WORK}/sources")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${copy}")
file(GLOB entries LIST_DIRECTORIES true "${SOURCE}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  # Not the builds, not the repository's history: only what a build reads.
  if(NOT name STREQUAL "build" AND NOT name STREQUAL ".git")
    file(COPY "${entry}" DESTINATION "${copy}")
  endif()
endforeach()

# The same signing settings as the first build: an unset one must not come from the environment.
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset "${PRESET}"
          "-DQVD_SIGN_CERT=${SIGN_CERT}" "-DQVD_SIGN_KEY=${SIGN_KEY}"
          "-DQVD_SIGN_PASSWORD_FILE=${SIGN_PASSWORD_FILE}" "-DQVD_SIGN_TIME=${SIGN_TIME}"
  WORKING_DIRECTORY "${copy}" RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the second build cannot be configured")
endif()
set(second "${copy}/build/${PRESET}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${second}" --target "${TARGET}" --parallel 2
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the second build failed:\n${log}")
endif()

string(REPLACE "|" ";" compared "${COMPARE}")
set(differing "")
foreach(path IN LISTS compared)
  execute_process(COMMAND cmp "${BUILT}/${path}" "${second}/${path}"
                  RESULT_VARIABLE different OUTPUT_VARIABLE where ERROR_VARIABLE where)
  if(NOT different EQUAL 0)
    string(STRIP "${where}" where)
    list(APPEND differing "${path} (${where})")
  endif()
endforeach()
list(LENGTH compared count)
if(differing)
  string(REPLACE ";" "\n  " differing "${differing}")
  message(FATAL_ERROR "built again in ${second}, these differ:\n  ${differing}")
endif()
message(STATUS "built again in ${second}: ${count} files are the same byte for byte")
