# Installs the build at QOR_BUILD_DIR into a fresh prefix under QOR_WORK_DIR, then, against that prefix alone:
# builds the consumer project (every installed header compiled on its own, warnings as errors, and each
# example of docs/using.md) and runs its programs; then builds the README's first example from the README's
# own blocks, its CMakeLists.txt and its source, runs it, and runs it again in a second process on the part
# it saved. Any step that fails stops the test with its output.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FencedBlocks.cmake)

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
    WORKING_DIRECTORY ${step_folder})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  message(STATUS "${what}:\n${output}")
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${QOR_WORK_DIR}/prefix)
set(build ${QOR_WORK_DIR}/consumer)
set(step_folder ${QOR_WORK_DIR})
file(REMOVE_RECURSE ${QOR_WORK_DIR})
file(MAKE_DIRECTORY ${QOR_WORK_DIR})

step("Installing" ${CMAKE_COMMAND} --install ${QOR_BUILD_DIR} --prefix ${prefix})
foreach(installed lib/cmake/Kivaform/KivaformConfig.cmake lib/cmake/Kivaform/KivaformWorkbenchTargets.cmake
        include/Kivaform/Host/Runtime/QORBaseUnknown.h include/Kivaform/Workbench/Builder/Part.h
        include/Kivaform/Workbench/Features/WbSketchElement.h share/QORHost/msg/Runtime/QORHostError.msg)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "The installation lacks ${installed}")
  endif()
endforeach()
file(GLOB_RECURSE sources ${prefix}/include/*.cpp)
if(sources)
  message(FATAL_ERROR "Sources were installed as headers: ${sources}")
endif()

set(launcher)
if(QOR_CXX_LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${QOR_CXX_LAUNCHER})
endif()
set(parallel)
if(DEFINED ENV{QOR_JOBS})
  set(parallel --parallel $ENV{QOR_JOBS})
endif()
set(configure -G ${QOR_GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${QOR_CXX_COMPILER}
  ${launcher} "-DCMAKE_CXX_FLAGS=${QOR_CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${QOR_EXE_LINKER_FLAGS}"
  -DCMAKE_BUILD_TYPE=${QOR_BUILD_TYPE})

# The consumer project and the examples of the page for users.
qor_fenced_blocks(${QOR_SOURCE_DIR}/docs/using.md cpp ${QOR_WORK_DIR}/using examples)
step("Configuring the consumer" ${CMAKE_COMMAND} -S ${QOR_CONSUMER_DIR} -B ${build} ${configure}
  -DQOR_EXAMPLES_DIR=${QOR_WORK_DIR}/using)
step("Building the consumer" ${CMAKE_COMMAND} --build ${build} ${parallel})
step("Running the consumer" ${build}/kivaform-consumer)
if(NOT step_output MATCHES "An empty handle was used.")
  message(FATAL_ERROR "The consumer did not read the installed catalog")
endif()
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME_WE)
  set(step_folder ${QOR_WORK_DIR}/run/${name})
  file(MAKE_DIRECTORY ${step_folder})
  step("Running docs/using.md's example ${name}" ${build}/${name})
endforeach()

# The README's first example, from the README's own blocks: its CMakeLists.txt and its one source.
set(readme ${QOR_WORK_DIR}/readme)
qor_fenced_blocks(${QOR_SOURCE_DIR}/README.md cmake ${QOR_WORK_DIR}/blocks lists)
qor_fenced_blocks(${QOR_SOURCE_DIR}/README.md cpp ${QOR_WORK_DIR}/blocks programs)
list(GET lists 0 first_lists)
list(GET programs 0 first_program)
file(MAKE_DIRECTORY ${readme}/source)
file(COPY_FILE ${first_lists} ${readme}/source/CMakeLists.txt)
file(STRINGS ${first_lists} executable REGEX "^add_executable\\(")
if(NOT executable MATCHES "^add_executable\\(([^ )]+) ([^ )]+)\\)$")
  message(FATAL_ERROR "The README's CMakeLists.txt makes no program of one source: ${executable}")
endif()
set(program ${CMAKE_MATCH_1})
file(COPY_FILE ${first_program} ${readme}/source/${CMAKE_MATCH_2})
step("Configuring the README's example" ${CMAKE_COMMAND} -S ${readme}/source -B ${readme}/build ${configure})
step("Building the README's example" ${CMAKE_COMMAND} --build ${readme}/build ${parallel})
set(step_folder ${readme}/run)
file(MAKE_DIRECTORY ${step_folder})
step("Running the README's example" ${readme}/build/${program})
file(GLOB saved RELATIVE ${step_folder} ${step_folder}/*.part)
list(LENGTH saved count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The README's example saved ${count} parts where it saves one: ${saved}")
endif()
step("Running the README's example again on ${saved}" ${readme}/build/${program} ${saved})
