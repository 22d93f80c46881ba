# The print mode of quarvel-print: a companion program with Qt, started by quarvel-print through
# quarvel_print_launcher (which links no Qt, so describing tables starts fast).
add_library(quarvel_print_launcher STATIC ${CMAKE_CURRENT_LIST_DIR}/print_mode_launcher.cpp)
target_include_directories(quarvel_print_launcher PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quarvel_print_launcher PRIVATE quarvel_warnings)

add_library(quarvel_print_mode STATIC
  ${CMAKE_CURRENT_LIST_DIR}/console_report_ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_mode_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_password_prompt.cpp
)
target_include_directories(quarvel_print_mode PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quarvel_print_mode PUBLIC quarvel_report Qt6::Gui PRIVATE quarvel_warnings)

add_executable(quarvel-print-report ${CMAKE_CURRENT_LIST_DIR}/print_mode_main.cpp)
target_link_libraries(quarvel-print-report PRIVATE quarvel_print_mode quarvel_warnings)
