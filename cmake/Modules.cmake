# One static library per folder: barber_module(NAME DIR DEPS...) compiles every .cpp under DIR.
# A folder with no sources yet becomes an interface library, so modules can be declared before
# they are written.
function(barber_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One test program per folder under tests/: barber_tests(NAME DIR DEPS...).
function(barber_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE barber_test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BARBER_ASSETS_DIR="${BARBER_ASSETS_DIR}"
    BARBER_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    BARBER_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(EMSCRIPTEN)
    barber_web_test(${name})
  endif()
  # Labelled with their program, so a run can leave one out (ctest -LE).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name}
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
