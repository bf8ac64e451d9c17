# The installed kit: `cmake --install build --prefix DIR` puts the headers
# under include/ReaderMoxSDK (one folder per layer, as in src/; include/ is the
# one include folder a host gets), the layers' static libraries and their
# compiled-in resources under lib, and the package (ReaderMoxSDK::ReaderMoxSDK,
# with its version) under lib/cmake/ReaderMoxSDK.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(MOXSDK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/ReaderMoxSDK)
set(MOXSDK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ReaderMoxSDK)

# Every header of the kit is included by its path under one root,
# "ReaderMoxSDK/<layer>/...", in the source tree as in the installed package, so
# a host's own include path cannot shadow the kit's headers. In the build tree
# that root is a link to src/.
set(MOXSDK_BUILD_INCLUDEDIR ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${MOXSDK_BUILD_INCLUDEDIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src ${MOXSDK_BUILD_INCLUDEDIR}/ReaderMoxSDK SYMBOLIC)

# moxsdk_package_library(<target> [RESOURCES <targets>]): a layer's library
# joins the package. RESOURCES names the object libraries qt_add_resources
# made for it, which the package carries too.
function(moxsdk_package_library target)
  cmake_parse_arguments(ARG "" "" "RESOURCES" ${ARGN})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${MOXSDK_BUILD_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_property(GLOBAL APPEND PROPERTY MOXSDK_PACKAGE_TARGETS ${target} ${ARG_RESOURCES})
endfunction()

# Called once every layer is added.
function(moxsdk_install_package)
  add_library(ReaderMoxSDK INTERFACE)
  target_link_libraries(ReaderMoxSDK INTERFACE moxsdk_sdk)
  add_library(ReaderMoxSDK::ReaderMoxSDK ALIAS ReaderMoxSDK)

  get_property(targets GLOBAL PROPERTY MOXSDK_PACKAGE_TARGETS)
  install(TARGETS ReaderMoxSDK ${targets} EXPORT ReaderMoxSDKTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/ReaderMoxSDK)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${MOXSDK_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN resources EXCLUDE)
  install(EXPORT ReaderMoxSDKTargets NAMESPACE ReaderMoxSDK:: DESTINATION ${MOXSDK_INSTALL_CMAKEDIR})

  # The package's version is the kit's own, from its bundle information.
  file(READ ${PROJECT_SOURCE_DIR}/src/core/resources/Info.json info)
  string(JSON kit_version GET "${info}" CFBundleShortVersionString)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ReaderMoxSDKConfig.cmake.in
    ${PROJECT_BINARY_DIR}/ReaderMoxSDKConfig.cmake INSTALL_DESTINATION ${MOXSDK_INSTALL_CMAKEDIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/ReaderMoxSDKConfigVersion.cmake
    VERSION ${kit_version} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/ReaderMoxSDKConfig.cmake ${PROJECT_BINARY_DIR}/ReaderMoxSDKConfigVersion.cmake
    DESTINATION ${MOXSDK_INSTALL_CMAKEDIR})
endfunction()
