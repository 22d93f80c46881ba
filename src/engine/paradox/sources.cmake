# Paradox readers: each takes bytes; paradox_table.cpp finds the files and puts the pieces together.
target_sources(quarvel_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/field_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/integrity_block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_drivers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_facts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paradox_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/password_checksum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/validity_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verify.cpp
)
