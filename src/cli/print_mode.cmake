# The print mode of quarvel-print: the companion program quarvel-print-report (report, Qt), which
# quarvel-print starts in its own place for printing and --list-printers.
add_library(quarvel_print_mode STATIC
  ${CMAKE_CURRENT_LIST_DIR}/console_report_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_run.cpp
)
quarvel_library_headers(quarvel_print_mode cli PUBLIC)
target_link_libraries(quarvel_print_mode
  PUBLIC quarvel_report quarvel_cli_describe Qt6::Gui PRIVATE quarvel_kept_passwords quarvel_warnings)

add_executable(quarvel-print-report ${CMAKE_CURRENT_LIST_DIR}/print_mode_main.cpp)
target_link_libraries(quarvel-print-report PRIVATE quarvel_print_mode_internals quarvel_translations quarvel_warnings)
# Building quarvel-print builds what it starts.
add_dependencies(quarvel-print quarvel-print-report)
