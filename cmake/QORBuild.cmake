# Shared rules for the three libraries and their tests.

set(QOR_OUTPUT_LIB ${PROJECT_BINARY_DIR}/lib)
set(QOR_OUTPUT_BIN ${PROJECT_BINARY_DIR}/bin)
set(QOR_OUTPUT_SHARE ${PROJECT_BINARY_DIR}/share)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QOR_OUTPUT_LIB})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${QOR_OUTPUT_BIN})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${QOR_OUTPUT_LIB})

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  if(QOR_FUZZ)
    # The fuzzers' compiler warns of what the product's compilers do not: their build keeps warnings as warnings.
    add_compile_options(-Wall -Wextra -Wno-unused-parameter)
  else()
    add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # Known false alarms of these versions on std::vector comparisons and copies at -O2.
    add_compile_options(-Wno-stringop-overread -Wno-stringop-overflow -Wno-array-bounds)
  endif()
  find_program(QOR_MOLD mold)
  if(QOR_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
  if(NOT QOR_FUZZ)
    # clang leaves the sanitizers' runtime to the program that loads the libraries.
    add_link_options(-Wl,--no-undefined)
  endif()
endif()
if(MSVC)
  add_compile_options(/W4 /WX /permissive-)
endif()

# Catalog files ship beside each library: <Area>/msg/<Catalog>.msg goes to
# share/<Library>/msg/<Area>/<Catalog>.msg, the same layout in the build tree as once installed.
function(qor_copy_catalogs library root)
  file(GLOB catalogs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/msg/*.msg)
  set(outputs)
  foreach(catalog IN LISTS catalogs)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/${root} ${catalog})
    get_filename_component(area ${relative} DIRECTORY)
    get_filename_component(area ${area} DIRECTORY)
    get_filename_component(name ${catalog} NAME)
    set(output ${QOR_OUTPUT_SHARE}/${library}/msg/${area}/${name})
    add_custom_command(OUTPUT ${output} DEPENDS ${catalog}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${catalog} ${output} VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${library}Catalogs ALL DEPENDS ${outputs})
  add_dependencies(${library} ${library}Catalogs)
  install(DIRECTORY ${QOR_OUTPUT_SHARE}/${library}/msg DESTINATION ${CMAKE_INSTALL_DATADIR}/${library}
    OPTIONAL)
endfunction()

# The sources of a root folder's library: every <Area>/src/**.cpp, and Kivaform/Pending/*.cpp.
# Host/Kernel's sources are added by QORHostKernel.cmake, which alone sees the kernel's toolkits.
function(qor_library_sources variable root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/src/*.cpp)
  file(GLOB pending CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/Pending/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Host/Kernel/src/")
  set(${variable} ${sources} ${pending} PARENT_SCOPE)
endfunction()

# One shared library per root folder.
function(qor_add_library library root component)
  qor_library_sources(sources ${root})
  add_library(${library} SHARED ${sources})
  # Its headers need C++20, in this build and in any program that links the library.
  target_compile_features(${library} PUBLIC cxx_std_20)
  target_include_directories(${library} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Kivaform>)
  set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Without this, inline statics become unique symbols and the library can never be unloaded.
    target_compile_options(${library} PRIVATE -fno-gnu-unique)
  endif()
  target_compile_definitions(${library} PRIVATE QOR_LIBRARY_NAME="${component}")
  qor_copy_catalogs(${library} ${root})
endfunction()

# One test program per folder of tests/, each test run in a process of its own.
function(qor_add_test_program folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(target test${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${folder}."
    PROPERTIES ENVIRONMENT "QOR_TEST_TMP=${PROJECT_BINARY_DIR}/tmp")
endfunction()

# A root folder's sources compiled as they would be into its library, and linked into nothing: the build
# for a platform on which the host's kernel and its Linux-only sources are not at hand.
function(qor_add_objects library root component)
  qor_library_sources(sources ${root})
  add_library(${library} OBJECT ${sources})
  target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${library} PRIVATE QOR_LIBRARY_NAME="${component}")
endfunction()
