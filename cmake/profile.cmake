# Profile-guided optimisation (GCC): the program laid out and inlined by a
# record of its own runs.
#
# KELPRAN_PROFILE_GUIDED=ON builds, in the folder profile/ inside this build
# folder, a kelpran that records where its time goes, runs it on generated
# plain and structured programs and on the example (train_profile.cmake),
# and compiles this folder's program by that record. The record is made
# again only when the recording kelpran has changed, and a new record
# compiles the program again. The record names each object by its path
# inside its build folder, so the inner folder's record serves the outer
# one. Functions the record does not know, or knows from an older source,
# are optimised as without it.
#
# KELPRAN_PROFILE_RECORD=DIR is the inner build: a kelpran that records into
# DIR.

option(KELPRAN_PROFILE_GUIDED
       "Optimise by a profile of the program's own runs (GCC)" OFF)
set(KELPRAN_PROFILE_RECORD "" CACHE PATH
    "Build a kelpran that records its profile into this folder (GCC)")

set(profile_targets kelpran_core kelpran)

if((KELPRAN_PROFILE_GUIDED OR KELPRAN_PROFILE_RECORD)
   AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(WARNING "A profile needs GCC: built without one")

elseif(KELPRAN_PROFILE_RECORD)
  # The counters are updated atomically: the reports make their text on
  # several threads, and counts lost between them make a record the
  # compiler refuses.
  foreach(target ${profile_targets})
    target_compile_options(${target} PRIVATE
      -fprofile-generate=${KELPRAN_PROFILE_RECORD}
      -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-update=atomic)
  endforeach()
  target_link_options(kelpran PRIVATE -fprofile-generate)

elseif(KELPRAN_PROFILE_GUIDED)
  include(ExternalProject)
  set(profile_build ${CMAKE_BINARY_DIR}/profile)
  set(profile_record ${profile_build}/record)
  set(profile_kelpran ${profile_build}/kelpran${CMAKE_EXECUTABLE_SUFFIX})
  set(profile_stamp ${profile_record}/trained.stamp)

  ExternalProject_Add(kelpran_profile_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${profile_build}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
               -DBUILD_TESTING=OFF
               -DKELPRAN_PROFILE_RECORD=${profile_record}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${profile_build} --target kelpran
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${profile_kelpran}
    INSTALL_COMMAND "")

  # The stamp keeps its time when the recording kelpran is unchanged, so
  # the program is compiled again only after a new record.
  add_custom_command(
    OUTPUT ${profile_stamp}
    COMMAND ${CMAKE_COMMAND} -DKELPRAN=${profile_kelpran}
            -DGENERATE=$<TARGET_FILE:kelpran_generate>
            -DEXAMPLE=${CMAKE_SOURCE_DIR}/examples/PAYROLL.CBL
            -DRECORD=${profile_record} -DWORK=${profile_build}/training
            -P ${CMAKE_SOURCE_DIR}/cmake/train_profile.cmake
    DEPENDS ${profile_kelpran} kelpran_generate
            ${CMAKE_SOURCE_DIR}/cmake/train_profile.cmake
            ${CMAKE_SOURCE_DIR}/examples/PAYROLL.CBL
    COMMENT "Recording a profile of kelpran"
    VERBATIM)
  add_custom_target(kelpran_profile DEPENDS ${profile_stamp})
  add_dependencies(kelpran_profile kelpran_profile_build)

  foreach(target ${profile_targets})
    target_compile_options(${target} PRIVATE
      -fprofile-use=${profile_record} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
      -fprofile-partial-training -Wno-missing-profile -Wno-coverage-mismatch)
    add_dependencies(${target} kelpran_profile)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS ${profile_stamp})
  endforeach()
endif()
