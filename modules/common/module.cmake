# recv_plugin(<name> START <file> EXPORTS <version script> SOURCES ... DEPS ...)
# A plug-in module: a shared library whose only dynamic symbols are its documented exports
# (marked RECV_EXPORT and listed in its version script); everything it links stays local to
# it, so each module has its own globals. Beside it, <name>_sonda: the same module for the
# end-to-end tests, which also exports the RecvSonda_* probes (modules/common/sonda.h).
# One module per directory.
#
# Each module draws its windows through its own Qt driver (recv_ui_qt, modules/common/
# desktop.h) in the host's QApplication; Qt stays a shared library of the host's, and
# --exclude-libs keeps the driver's symbols local to the module like every other library.
#
# The start unit runs InicializaModulo from a static initializer. Initializers run in the
# order of the objects on the link line, and libraries come after the module's own objects,
# so the start unit is an archive linked at the very end of the line (the directory's
# standard libraries): it runs once every linked library has set itself up.
function(recv_plugin name)
  cmake_parse_arguments(A "" "START;EXPORTS" "SOURCES;DEPS" ${ARGN})
  set(common ${PROJECT_SOURCE_DIR}/modules/common)
  set(hidden -fvisibility=hidden -fvisibility-inlines-hidden)

  add_library(${name}_start STATIC ${A_START})
  target_compile_options(${name}_start PRIVATE ${hidden})
  foreach(dep IN LISTS A_DEPS)  # headers only: the symbols come from the module itself
    target_include_directories(${name}_start PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  set(start ${CMAKE_CURRENT_BINARY_DIR}/lib${name}_start.a)
  set(CMAKE_CXX_STANDARD_LIBRARIES
      "${CMAKE_CXX_STANDARD_LIBRARIES} -Wl,--undefined=RecvUnidadeInicial ${start}" PARENT_SCOPE)

  foreach(target IN ITEMS ${name} ${name}_sonda)
    add_library(${target} SHARED ${A_SOURCES} ${common}/module_life.cpp ${common}/service_registration.cpp
                ${common}/desktop.cpp)
    target_compile_options(${target} PRIVATE ${hidden})
    target_link_options(${target} PRIVATE "LINKER:--exclude-libs,ALL" "LINKER:--no-undefined")
    target_link_libraries(${target} PRIVATE ${A_DEPS} recv_ui_qt)
    add_dependencies(${target} ${name}_start)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${start})
  endforeach()
  target_link_options(${name} PRIVATE "LINKER:--version-script=${A_EXPORTS}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${A_EXPORTS})
  target_sources(${name}_sonda PRIVATE ${common}/sonda.cpp ${common}/sonda_forms.cpp)
  target_link_libraries(${name}_sonda PRIVATE recv_ui)
endfunction()
