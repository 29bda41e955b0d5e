# Installation and the package that find_package(Kivaform) finds: the host and the library as imported
# targets Kivaform::QORHost and Kivaform::QORKivaform, their headers under include/Kivaform (included
# from the root, as in the sources: "Host/Runtime/QORBaseUnknown.h"), and the message catalogs in
# share/<Library>/msg (installed by qor_copy_catalogs).
#
# The libraries go to lib/ whatever the platform's multiarch folder: the runtime finds each library's
# catalogs at ../share/<Library>/msg from the folder the library lies in.

include(CMakePackageConfigHelpers)

set(QOR_INSTALL_CMAKEDIR lib/cmake/Kivaform)
set(QOR_INSTALLED_LIBRARIES QORHost QORKivaform)

set_target_properties(${QOR_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(QORHost PROPERTIES EXPORT_NAME QORHost)
set_target_properties(QORKivaform PROPERTIES EXPORT_NAME QORKivaform)

install(TARGETS ${QOR_INSTALLED_LIBRARIES} EXPORT KivaformTargets
  LIBRARY DESTINATION lib
  ARCHIVE DESTINATION lib
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Public headers: every header of an area, not those of its src/ folders.
foreach(root Host Kivaform)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${root} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Kivaform
    FILES_MATCHING PATTERN "*.h"
    PATTERN "src" EXCLUDE
    PATTERN "msg" EXCLUDE
    PATTERN "Pending" EXCLUDE)
endforeach()

install(EXPORT KivaformTargets NAMESPACE Kivaform:: DESTINATION ${QOR_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KivaformConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KivaformConfig.cmake INSTALL_DESTINATION ${QOR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KivaformConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KivaformConfig.cmake ${PROJECT_BINARY_DIR}/KivaformConfigVersion.cmake
  DESTINATION ${QOR_INSTALL_CMAKEDIR})
