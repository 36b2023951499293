# Each subsystem folder under src/ compiles into the core library; each folder
# under tests/ becomes one test program whose tests carry the folder's label,
# so `ctest -L statics` runs one subsystem.

function(kelvorin_core_library target)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB folder_sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(kelvorin_folder_tests folder)
  file(GLOB test_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/tests/${folder}/*.h)
  if(NOT test_sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${test_sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(folder STREQUAL "gui")
    target_link_libraries(${target} PRIVATE kelvorin_gui Qt6::Test GTest::gmock GTest::gtest_main)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # One variable only: a list would be split into separate properties.
    set(env "KELVORIN_SHOT_DIR=${CMAKE_BINARY_DIR}/screenshots")
  else()
    target_link_libraries(${target} PRIVATE kelvorin_core GTest::gmock GTest::gtest_main)
    set(env "")
  endif()
  # Parameterized cases carry names of their own; NO_PRETTY_VALUES keeps the
  # printed parameter out of the test's name.
  gtest_discover_tests(${target}
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${folder} ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
endfunction()
