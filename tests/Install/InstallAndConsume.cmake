# Installs the build at QOR_BUILD_DIR into a fresh prefix under QOR_WORK_DIR, then builds and runs the
# consumer project against it. Any step that fails stops the test with its output.

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${QOR_WORK_DIR}/prefix)
set(build ${QOR_WORK_DIR}/consumer)
file(REMOVE_RECURSE ${QOR_WORK_DIR})

step("Installing" ${CMAKE_COMMAND} --install ${QOR_BUILD_DIR} --prefix ${prefix})
foreach(installed lib/cmake/Kivaform/KivaformConfig.cmake include/Kivaform/Host/Runtime/QORBaseUnknown.h
        share/QORHost/msg/Runtime/QORHostError.msg)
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
step("Configuring the consumer" ${CMAKE_COMMAND} -S ${QOR_CONSUMER_DIR} -B ${build} -G ${QOR_GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${QOR_CXX_COMPILER} ${launcher}
  "-DCMAKE_CXX_FLAGS=${QOR_CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${QOR_EXE_LINKER_FLAGS}"
  -DCMAKE_BUILD_TYPE=${QOR_BUILD_TYPE})
step("Building the consumer" ${CMAKE_COMMAND} --build ${build})
step("Running the consumer" ${build}/kivaform-consumer)
message(STATUS "${step_output}")
if(NOT step_output MATCHES "An empty handle was used.")
  message(FATAL_ERROR "The consumer did not read the installed catalog")
endif()
