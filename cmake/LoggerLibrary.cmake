# logger_headers(<target> [FOLDER <folder>])
# A library of src/<folder> exposes its own headers, and only those, as
# "<folder>/header.h": the build tree holds include/<folder>/<folder>, a link
# to the source folder, and that is the library's public include path. The
# folder is the target's name unless given: a subsystem's core and its window
# adapter share one folder.
function(logger_headers target)
  cmake_parse_arguments(H "" "FOLDER" "" ${ARGN})
  if(NOT H_FOLDER)
    set(H_FOLDER ${target})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${H_FOLDER})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${H_FOLDER})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${H_FOLDER} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
