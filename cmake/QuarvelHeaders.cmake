# Each library exports only the headers its users may include. The public headers are linked one by one into
# a folder of the build tree that becomes the library's public include folder; the library's own sources see
# its whole source folder through a second folder. An include of another library's private header, or of a
# library that does not lie below, then fails to compile.
#
# quarvel_library_headers(<target> <folder under src> PUBLIC <header>...)
# also defines <target>_internals, which tests, benchmarks and fuzz targets link to reach the private headers.
function(quarvel_library_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC")
  set(source ${PROJECT_SOURCE_DIR}/src/${folder})
  set(public ${CMAKE_BINARY_DIR}/include/${target})
  set(private ${CMAKE_BINARY_DIR}/include-private/${folder})

  file(REMOVE_RECURSE ${public})
  file(MAKE_DIRECTORY ${public})
  foreach(header IN LISTS arg_PUBLIC)
    get_filename_component(headerFolder ${public}/${folder}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${headerFolder})
    file(CREATE_LINK ${source}/${header} ${public}/${folder}/${header} SYMBOLIC)
  endforeach()
  if(NOT EXISTS ${private}/${folder})
    file(MAKE_DIRECTORY ${private})
    file(CREATE_LINK ${source} ${private}/${folder} SYMBOLIC)
  endif()

  target_include_directories(${target} PUBLIC ${public} PRIVATE ${private})
  add_library(${target}_internals INTERFACE)
  target_include_directories(${target}_internals INTERFACE ${private})
  target_link_libraries(${target}_internals INTERFACE ${target})
endfunction()
