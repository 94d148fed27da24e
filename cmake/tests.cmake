# One test program for each folder of tests/. The target `tests` builds all but the long runs.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

add_custom_target(tests)

# Makes <folder>_tests from tests/<folder>, linked with the libraries that follow.
function(add_test_program folder)
  sources_below(sources tests/${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${folder}_tests PRIVATE tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
  if(NOT ORVANTA_SANITIZE)
    add_dependencies(${folder}_tests assets)
  endif()
  if(folder STREQUAL "long")
    # Long runs use the optimised build.
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS long)
  else()
    add_dependencies(tests ${folder}_tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

add_test_program(state orvanta_game)
add_test_program(rumours orvanta_driver)
add_test_program(platform orvanta_platform PkgConfig::platform_libraries)
add_test_program(presentation orvanta_game)
add_test_program(menus orvanta_driver)
add_test_program(flow orvanta_driver)
add_test_program(script orvanta_driver)
add_test_program(events orvanta_driver)

pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
add_test_program(assets orvanta_game orvanta_sheets PkgConfig::sndfile)
target_compile_definitions(assets_tests PRIVATE ORVANTA_SOUND_FOLDER="${CMAKE_BINARY_DIR}/assets/sound")
add_test_program(server orvanta_platform PkgConfig::server_libraries)
add_dependencies(server_tests orvanta_backend)

add_test_program(app orvanta_driver)
add_dependencies(app_tests orvanta orvanta_drive)

pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
add_test_program(long orvanta_driver PkgConfig::x11)
add_dependencies(long_tests orvanta orvanta_drive)
