target_sources(quarvel_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dbase_table.cpp)
