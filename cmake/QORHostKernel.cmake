# The geometric kernel: Host/Kernel's sources join the host library, and they alone see Open CASCADE.
# Its packaging needs libocct-visualization-dev (a core header lives there) and libtbb-dev (its CMake
# targets name libtbb.so); ./run installs both.

find_package(OpenCASCADE CONFIG REQUIRED)

file(GLOB_RECURSE QOR_KERNEL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Host/Kernel/src/*.cpp)
target_sources(QORHost PRIVATE ${QOR_KERNEL_SOURCES})

# The toolkits' headers are system headers for these sources only; nothing public includes them.
set_property(SOURCE ${QOR_KERNEL_SOURCES} APPEND PROPERTY COMPILE_OPTIONS
  -isystem ${OpenCASCADE_INCLUDE_DIR} -Wno-deprecated-declarations)
target_link_libraries(QORHost PRIVATE
  TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKBool TKFillet TKShHealing TKMesh)
