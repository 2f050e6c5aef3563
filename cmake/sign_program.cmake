# cmake -DSIGNER=<osslsigncode> -DPROGRAM=<exe> -DCERT=<pem> -DKEY=<pem> [-DPASSWORD_FILE=<file>]
#       -DTIME=<seconds since 1970> -P sign_program.cmake
#
# Signs the program in place (SHA-256, Authenticode). When signing fails the program is
# removed: an unsigned file must not pass for a finished one in the next build.
cmake_minimum_required(VERSION 3.25)
set(arguments sign -h sha256 -n QVDLumorak -certs "${CERT}" -key "${KEY}")
if(PASSWORD_FILE)
  list(APPEND arguments -readpass "${PASSWORD_FILE}")
endif()
if(NOT TIME STREQUAL "")
  list(APPEND arguments -time "${TIME}")
endif()
file(REMOVE "${PROGRAM}.signed")
execute_process(COMMAND "${SIGNER}" ${arguments} -in "${PROGRAM}" -out "${PROGRAM}.signed"
                RESULT_VARIABLE signed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT signed EQUAL 0)
  file(REMOVE "${PROGRAM}" "${PROGRAM}.signed")
  message(FATAL_ERROR "signing ${PROGRAM} failed:\n${output}")
endif()
file(RENAME "${PROGRAM}.signed" "${PROGRAM}")
file(CHMOD "${PROGRAM}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
