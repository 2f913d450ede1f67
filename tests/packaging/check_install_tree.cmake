# Installs the build tree into a fresh prefix and checks what an installation must hold, and
# that the installed programs run from it: the command-line program keeps its data in the
# per-user folder (not beside itself) and imports the shipped history.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DMANUAL_DIR=... -DAPP_ID=... [-DICON_SIZES=16;32]
#         [-DWITH_OVERLAP=ON] -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()

set(expected
  bin/pentad
  bin/pentad-cli
  share/pentad/data/pl5_history.csv
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/pentad-cli.1.gz
  share/bash-completion/completions/pentad-cli)
foreach(size ${ICON_SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(WITH_OVERLAP)
  list(APPEND expected bin/overlap)
endif()
file(GLOB_RECURSE manual_files RELATIVE ${MANUAL_DIR} ${MANUAL_DIR}/*)
if(NOT "index.html" IN_LIST manual_files)
  message(FATAL_ERROR "the manual in ${MANUAL_DIR} has no index.html")
endif()
foreach(file ${manual_files})
  list(APPEND expected share/pentad/manual/${file})
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing in the installation: ${missing}")
endif()

# The installed programs, run by a user whose home is in the prefix.
set(ENV{HOME} ${PREFIX}/home)
unset(ENV{XDG_DATA_HOME})
foreach(program pentad pentad-cli)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version OUTPUT_VARIABLE version
                  RESULT_VARIABLE failed)
  if(failed OR NOT version MATCHES "^${program} [0-9]")
    message(FATAL_ERROR "${program} --version: ${failed} ${version}")
  endif()
endforeach()
execute_process(
  COMMAND ${PREFIX}/bin/pentad-cli import ${PREFIX}/share/pentad/data/pl5_history.csv
  OUTPUT_VARIABLE imported ERROR_VARIABLE refused RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the installed pentad-cli did not import the shipped history: ${refused}")
endif()
if(NOT EXISTS ${PREFIX}/home/.local/share/pentad/Data/draws.db)
  message(FATAL_ERROR "the installed pentad-cli did not keep its data in the per-user folder")
endif()
if(EXISTS ${PREFIX}/bin/Data)
  message(FATAL_ERROR "the installed pentad-cli wrote beside itself: ${PREFIX}/bin/Data")
endif()
message(STATUS "installed and ran: ${imported}")
