# Each library sees the headers of its own folder and of the libraries it links,
# and no others: a folder is reached through a link in the build tree that only
# the library owning it publishes. An include of a floor that a library does not
# stand on is not found, so it fails to build.
function(mavu_library target folder)
  add_library(${target} STATIC ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/floors/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  if(NOT folder MATCHES "/view$")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()
