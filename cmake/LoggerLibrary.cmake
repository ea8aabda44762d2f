# logger_headers(<target>)
# A library of src/<target> exposes its own headers, and only those, as
# "<target>/header.h": the build tree holds include/<target>/<target>, a link
# to the source folder, and that is the library's public include path.
function(logger_headers target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${target})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${target} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
