# Installation and the package that find_package(Kivaform) finds: the host and the library as imported
# targets Kivaform::QORHost and Kivaform::QORKivaform, the workbench as the component Workbench
# (Kivaform::Workbench: its builder and its features), their headers under include/Kivaform (included from
# the root, as in the sources: "Host/Runtime/QORBaseUnknown.h"), and the message catalogs in
# share/<Library>/msg (installed by qor_copy_catalogs).
#
# The libraries go to lib/ whatever the platform's multiarch folder: the runtime finds each library's
# catalogs at ../share/<Library>/msg from the folder the library lies in.

include(CMakePackageConfigHelpers)

set(QOR_INSTALL_CMAKEDIR lib/cmake/Kivaform)
set(QOR_INSTALLED_LIBRARIES QORHost QORKivaform)
set(QOR_INSTALLED_ROOTS Host Kivaform)
if(TARGET QORWorkbench)
  list(APPEND QOR_INSTALLED_ROOTS Workbench)
endif()

set_target_properties(${QOR_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(QORHost PROPERTIES EXPORT_NAME QORHost)
set_target_properties(QORKivaform PROPERTIES EXPORT_NAME QORKivaform)

install(TARGETS ${QOR_INSTALLED_LIBRARIES} EXPORT KivaformTargets
  LIBRARY DESTINATION lib
  ARCHIVE DESTINATION lib
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT KivaformTargets NAMESPACE Kivaform:: DESTINATION ${QOR_INSTALL_CMAKEDIR})

# The workbench, a component of its own: its targets file names the library's, which the package's
# config file reads first.
if(TARGET QORWorkbench)
  set_target_properties(QORWorkbench PROPERTIES INSTALL_RPATH "$ORIGIN" EXPORT_NAME Workbench)
  install(TARGETS QORWorkbench EXPORT KivaformWorkbenchTargets
    LIBRARY DESTINATION lib
    ARCHIVE DESTINATION lib
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT KivaformWorkbenchTargets NAMESPACE Kivaform:: DESTINATION ${QOR_INSTALL_CMAKEDIR})
endif()

# Public headers: every header of an area, not those of its src/ folders, with the blocks of declarations
# (.inc) that some of them read inside a class body.
foreach(root IN LISTS QOR_INSTALLED_ROOTS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${root} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Kivaform
    FILES_MATCHING PATTERN "*.h" PATTERN "*.inc"
    PATTERN "src" EXCLUDE
    PATTERN "msg" EXCLUDE
    PATTERN "Pending" EXCLUDE)
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KivaformConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KivaformConfig.cmake INSTALL_DESTINATION ${QOR_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KivaformConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KivaformConfig.cmake ${PROJECT_BINARY_DIR}/KivaformConfigVersion.cmake
  DESTINATION ${QOR_INSTALL_CMAKEDIR})
