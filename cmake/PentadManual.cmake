# The manual (doc/manual: pages, style sheet, pictures) as the programs find it.
file(GLOB_RECURSE PENTAD_MANUAL_FILES CONFIGURE_DEPENDS
     RELATIVE ${PROJECT_SOURCE_DIR}/doc/manual ${PROJECT_SOURCE_DIR}/doc/manual/*)

# A copy of the manual in `folder`/manual, kept up to date by every build: beside a program of
# the build tree, which looks for it there.
function(pentad_copy_manual folder)
  foreach(file ${PENTAD_MANUAL_FILES})
    configure_file(${PROJECT_SOURCE_DIR}/doc/manual/${file} ${folder}/manual/${file} COPYONLY)
  endforeach()
endfunction()
