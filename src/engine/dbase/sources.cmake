target_sources(quarvel_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cdx_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cdx_nodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbase_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbf_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_properties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foxpro_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_drivers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mdx_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_facts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verify.cpp
)
