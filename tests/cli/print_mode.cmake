# quarvel-print run as a program: printing, and the exit statuses and streams of every form.
add_executable(cli_print_mode_tests
  ${CMAKE_CURRENT_LIST_DIR}/exit_status_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_failure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_mode_test.cpp
)
target_link_libraries(cli_print_mode_tests PRIVATE Qt6::Core GTest::gtest_main quarvel_version quarvel_warnings)
target_compile_definitions(cli_print_mode_tests PRIVATE
  QUARVEL_PRINT="$<TARGET_FILE:quarvel-print>" QUARVEL_EXAMPLES_DIR="${PROJECT_BINARY_DIR}/examples/tables")
add_dependencies(cli_print_mode_tests quarvel-print quarvel_examples)
gtest_discover_tests(cli_print_mode_tests)
