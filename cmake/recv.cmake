# Project-wide helpers: one idiom for libraries, tests, benchmarks and fuzz targets.

# recv_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included from the project root ("platform/db/query.h").
function(recv_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# The CTest label of the tests declared in the current folder: its top folder under the
# project root ("edoc" for edoc/notify), so `ctest -L edoc` runs one folder's tests.
function(recv_folder_label out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top "${rel}")
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# recv_tests(<name> SOURCES ... [DEPS ...] [DATABASE] [ENVIRONMENT VAR=value])
# A GoogleTest executable registered test by test with CTest, labelled with its folder
# (recv_folder_label). DATABASE marks tests that need the private PostgreSQL instance: CTest
# starts it first through the "database" fixture (see tests/support). ENVIRONMENT sets one
# variable for every test of it.
function(recv_tests name)
  cmake_parse_arguments(A "DATABASE" "ENVIRONMENT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    RECV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" RECV_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  recv_folder_label(label)
  set(properties LABELS ${label})
  if(A_DATABASE)
    target_link_libraries(${name} PRIVATE recv_test_support)
    list(APPEND properties FIXTURES_REQUIRED database)
  endif()
  if(A_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${A_ENVIRONMENT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# recv_modules_executable(<name> SOURCES ... [DEPS ...]): a test executable with both modules'
# libraries linked as each module links them, with their start blocks, so a case starts the
# module of its screen as loading it would (the walk and the keyboard check).
function(recv_modules_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  set(modules ${PROJECT_SOURCE_DIR}/modules)
  add_executable(${name} ${A_SOURCES}
    ${modules}/common/module_life.cpp
    ${modules}/common/service_registration.cpp
    ${modules}/common/desktop.cpp
    ${modules}/recvdesk2/recvdesk2_exports.cpp
    ${modules}/recvdesk2/recvdesk2_registro.cpp
    ${modules}/recvdesk/recvdesk_exports.cpp
    ${modules}/recvdesk/recvdesk_registro.cpp)
  target_link_libraries(${name} PRIVATE
    recv_receipt recv_receipt_items recv_legacy_receipt recv_sister_receipt recv_framework recv_core
    recv_freight_services recv_payables recv_banking recv_edoc recv_xml_import recv_printing recv_integrations
    recv_ui recv_ui_qt recv_nota_entrada_rotinas recv_regra_imposto_entrada
    recv_edoc_stub recv_test_support ${A_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE RECV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# recv_benchmark(<name> SOURCES ... [DEPS ...])
function(recv_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT RECV_BENCH)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    RECV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" RECV_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

# recv_fuzzer(<name> SOURCES ... [DEPS ...] [CORPUS folder] [DATABASE]): a libFuzzer target with
# -DRECV_FUZZ=ON and clang. In the sanitized build (-DRECV_SANITIZE=ON) the same entry is linked
# with tests/support/fuzz_replay.cpp instead, and the CTest case <name>.replay runs it over its
# corpus kept in the tree (CORPUS, default corpus/<name> beside the CMakeLists.txt). DATABASE
# links the test database support: the replay then runs once the test run's instance is up
# (a mutation run needs one started by tests/support/test-instance).
function(recv_fuzzer name)
  cmake_parse_arguments(A "DATABASE" "CORPUS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_CORPUS)
    set(A_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  endif()
  if(RECV_FUZZ)
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  elseif(RECV_SANITIZE)
    add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/fuzz_replay.cpp)
    add_test(NAME ${name}.replay COMMAND ${name} ${A_CORPUS})
    recv_folder_label(label)
    set_tests_properties(${name}.replay PROPERTIES LABELS ${label})
    if(A_DATABASE)
      set_tests_properties(${name}.replay PROPERTIES FIXTURES_REQUIRED database)
    endif()
  else()
    return()
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  if(A_DATABASE)
    target_link_libraries(${name} PRIVATE recv_test_support)
    target_compile_definitions(${name} PRIVATE RECV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
