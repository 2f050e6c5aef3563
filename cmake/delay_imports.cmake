# System DLLs that the shipped programs load only when first called, from the system folder.
#
# Whatever a program imports in its import table is loaded by the system before the program's
# first instruction, searched for in the program's own folder first; a DLL of the same name put
# beside the setup (in a download folder) or beside the uninstaller (in the temporary folder)
# would run with administrator rights. So the programs import only kernel32, advapi32 and the
# C runtime directly, and reach every other system DLL through a delay-import library: its
# first call goes through the delay-load helper, whose hook (src/platform/win32/
# system_libraries.cpp, in qvd_win32_support) loads the DLL from the system folder only.
#
# qvd_delay_imports: an INTERFACE target that links the delay-import libraries of the DLLs below
# and builds them first.
set(QVD_DELAY_LOADED_DLLS user32 gdi32 comctl32 comdlg32 shell32 ole32 oleaut32)

set(delay_folder "${CMAKE_BINARY_DIR}/delay_imports")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(delay_underscore ON)
else()
  set(delay_underscore OFF)
endif()

set(delay_libraries "")
foreach(dll IN LISTS QVD_DELAY_LOADED_DLLS)
  find_library(QVD_IMPORT_LIBRARY_${dll} NAMES "lib${dll}.a" REQUIRED NO_CACHE)
  set(output "${delay_folder}/lib${dll}_delayed.a")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${delay_folder}"
    COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DDLLTOOL=${CMAKE_DLLTOOL}"
            "-DIMPORT_LIBRARY=${QVD_IMPORT_LIBRARY_${dll}}" "-DDLL=${dll}.dll"
            "-DUNDERSCORE=${delay_underscore}" "-DWORK=${delay_folder}" "-DOUTPUT=${output}"
            -P "${CMAKE_CURRENT_LIST_DIR}/write_delay_import_library.cmake"
    DEPENDS "${QVD_IMPORT_LIBRARY_${dll}}" "${CMAKE_CURRENT_LIST_DIR}/write_delay_import_library.cmake"
    COMMENT "Making the delay-import library of ${dll}.dll"
    VERBATIM)
  list(APPEND delay_libraries "${output}")
endforeach()

add_custom_target(qvd_delay_import_libraries DEPENDS ${delay_libraries})
add_library(qvd_delay_imports INTERFACE)
target_link_libraries(qvd_delay_imports INTERFACE ${delay_libraries})
add_dependencies(qvd_delay_imports qvd_delay_import_libraries)
