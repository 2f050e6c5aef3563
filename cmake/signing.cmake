# Optional Authenticode signatures on the shipped programs.
#
# Set QVD_SIGN_CERT and QVD_SIGN_KEY (cache variables, or environment variables of the same
# names at the first configure) to PEM files of a code-signing certificate and its key; a key
# with a password also needs QVD_SIGN_PASSWORD_FILE. Then every program that calls
# qvd_sign_program() is signed with osslsigncode right after it is linked. The installed
# programs are signed before anything takes their digests or embeds them, so the setup carries
# and checks the signed bytes; the setup is signed last, its signature appended after its image.
#
# The signing time is fixed (QVD_SIGN_TIME, else SOURCE_DATE_EPOCH, else the main program's link
# time stamp): with the same certificate and key, a signed build gives the same bytes each time.
# No time-stamping server is asked, for the same reason and because builds run offline.
set(QVD_SIGN_CERT "$ENV{QVD_SIGN_CERT}" CACHE FILEPATH
    "PEM certificate (with its chain) that signs the shipped programs; empty: no signatures")
set(QVD_SIGN_KEY "$ENV{QVD_SIGN_KEY}" CACHE FILEPATH "PEM private key of QVD_SIGN_CERT")
set(QVD_SIGN_PASSWORD_FILE "$ENV{QVD_SIGN_PASSWORD_FILE}" CACHE FILEPATH
    "File holding the password of QVD_SIGN_KEY, when it has one")
set(QVD_SIGN_TIME "$ENV{SOURCE_DATE_EPOCH}" CACHE STRING
    "Signing time in seconds since 1970; empty: the main program's link time stamp")

if(QVD_SIGN_CERT OR QVD_SIGN_KEY)
  if(NOT QVD_SIGN_CERT OR NOT QVD_SIGN_KEY)
    message(FATAL_ERROR "signing needs both QVD_SIGN_CERT and QVD_SIGN_KEY")
  endif()
  foreach(file IN ITEMS "${QVD_SIGN_CERT}" "${QVD_SIGN_KEY}" "${QVD_SIGN_PASSWORD_FILE}")
    if(file AND NOT EXISTS "${file}")
      message(FATAL_ERROR "signing: ${file} does not exist")
    endif()
  endforeach()
  find_program(QVD_OSSLSIGNCODE osslsigncode REQUIRED)
  set(QVD_SIGNING ON)
else()
  set(QVD_SIGNING OFF)
endif()

# qvd_sign_program(<target>): signs the target's file after every link of it. Call it in the
# folder that defines the target, after its other post-build steps: a signature must cover the
# final bytes.
function(qvd_sign_program target)
  if(NOT QVD_SIGNING)
    return()
  endif()
  set(time "${QVD_SIGN_TIME}")
  if(time STREQUAL "")
    set(time "${QVD_MAIN_PROGRAM_TIME_STAMP}")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DSIGNER=${QVD_OSSLSIGNCODE}" "-DPROGRAM=$<TARGET_FILE:${target}>"
            "-DCERT=${QVD_SIGN_CERT}" "-DKEY=${QVD_SIGN_KEY}"
            "-DPASSWORD_FILE=${QVD_SIGN_PASSWORD_FILE}" "-DTIME=${time}"
            -P "${CMAKE_SOURCE_DIR}/cmake/sign_program.cmake"
    COMMENT "Signing $<TARGET_FILE_NAME:${target}>"
    VERBATIM)
endfunction()
