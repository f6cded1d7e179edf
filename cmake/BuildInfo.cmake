# The version and commit the program reports (--version): regenerated at every
# build by cmake/build_info.cmake, so a new commit needs no new configure.
find_package(Git QUIET)
set(BRUSHWORK_BUILD_INFO "${CMAKE_BINARY_DIR}/generated/build_info.cpp")
set(BRUSHWORK_BUILD_INFO_COMMAND
  "${CMAKE_COMMAND}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DVERSION=${PROJECT_VERSION}"
  "-DOUT=${BRUSHWORK_BUILD_INFO}" "-DGIT=${GIT_EXECUTABLE}" -P "${CMAKE_SOURCE_DIR}/cmake/build_info.cmake")
# Once now, so the file exists for the first build.
execute_process(COMMAND ${BRUSHWORK_BUILD_INFO_COMMAND})
add_custom_target(brushwork_build_info COMMAND ${BRUSHWORK_BUILD_INFO_COMMAND}
                  BYPRODUCTS "${BRUSHWORK_BUILD_INFO}" VERBATIM)
