# Adds every direct sub-folder of the current folder that has a CMakeLists.txt, in name
# order: used where one folder gathers independent parts (binding layouts, benchmarks).
file(GLOB _recv_children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(SORT _recv_children)
foreach(_child IN LISTS _recv_children)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
    add_subdirectory(${_child})
  endif()
endforeach()
