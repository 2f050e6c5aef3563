# Makes a delay-import library for one system DLL from the toolchain's import library, as a
# build step (cmake -P). No .def files ship with the toolchain, so the list of exports is read
# from the import library itself: every function it imports has a thunk symbol (T) beside its
# import pointer (__imp_...); pointers without a thunk are data, which cannot be delay-loaded.
# On 32-bit x86 the symbols carry the C prefix "_" and stdcall's "@N"; the .def takes them with
# "@N" and dlltool --kill-at drops it from the name looked up in the DLL.
#
#   -DNM=... -DDLLTOOL=... -DIMPORT_LIBRARY=.../libuser32.a -DDLL=user32.dll
#   -DUNDERSCORE=ON|OFF -DWORK=<folder> -DOUTPUT=.../libuser32_delayed.a
foreach(variable NM DLLTOOL IMPORT_LIBRARY DLL UNDERSCORE WORK OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not given")
  endif()
endforeach()

execute_process(COMMAND "${NM}" "${IMPORT_LIBRARY}"
  OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${IMPORT_LIBRARY}")
endif()

string(REGEX MATCHALL "[\r\n][0-9a-fA-F]+ T [^\r\n]+" thunks "\n${listing}")
string(REGEX MATCHALL "[\r\n][0-9a-fA-F]+ I __imp_[^\r\n]+" pointers "\n${listing}")
set(thunk_names "")
foreach(line IN LISTS thunks)
  string(REGEX REPLACE "^[\r\n][0-9a-fA-F]+ T " "" name "${line}")
  list(APPEND thunk_names "${name}")
endforeach()
set(exports "")
foreach(line IN LISTS pointers)
  string(REGEX REPLACE "^[\r\n][0-9a-fA-F]+ I __imp_" "" name "${line}")
  list(FIND thunk_names "${name}" at)
  if(at EQUAL -1)
    continue()
  endif()
  if(UNDERSCORE)
    string(REGEX REPLACE "^_" "" name "${name}")
  endif()
  list(APPEND exports "${name}")
endforeach()
list(REMOVE_DUPLICATES exports)
list(SORT exports)
list(LENGTH exports count)
if(count EQUAL 0)
  message(FATAL_ERROR "no functions found in ${IMPORT_LIBRARY}")
endif()

get_filename_component(stem "${OUTPUT}" NAME_WE)
set(definitions "${WORK}/${stem}.def")
list(JOIN exports "\n" export_lines)
file(WRITE "${definitions}" "LIBRARY \"${DLL}\"\nEXPORTS\n${export_lines}\n")

set(kill_at "")
if(UNDERSCORE)
  set(kill_at --kill-at)
endif()
execute_process(
  COMMAND "${DLLTOOL}" ${kill_at} --input-def "${definitions}" --dllname "${DLL}"
          --output-delaylib "${OUTPUT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUTPUT}")
endif()
