# Helpers that keep the build uniform: one static library per source area, one QtTest
# executable per test area, one program per benchmark.

set(VASK_SRC_ROOT "${CMAKE_SOURCE_DIR}/app/src")
set_property(GLOBAL PROPERTY VASK_AREAS "")

# The Qt headers nearly every file includes, compiled once and reused by every target.
add_library(vask_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
target_link_libraries(vask_pch PUBLIC Qt6::Core Qt6::Gui Qt6::GuiPrivate Qt6::Widgets Qt6::Network Qt6::Concurrent Qt6::Xml)
target_include_directories(vask_pch PUBLIC "${VASK_SRC_ROOT}")
if(VASK_PCH)
  target_precompile_headers(vask_pch PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch.h")
endif()

function(vask_use_pch target)
  if(VASK_PCH)
    target_precompile_headers(${target} REUSE_FROM vask_pch)
  endif()
endfunction()

# vask_area(<name> [LIBS <targets...>])
# Builds every .cpp below app/src/<name> (sub-folders included) into the static library vask_<name>.
# Files named main.cpp are left out: they belong to executables.
function(vask_area name)
  cmake_parse_arguments(A "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${VASK_SRC_ROOT}/${name}/*.cpp" "${VASK_SRC_ROOT}/${name}/*.h")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  set(target vask_${name})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${VASK_SRC_ROOT}")
  target_link_libraries(${target} PUBLIC
      Qt6::Core Qt6::Gui Qt6::GuiPrivate Qt6::Widgets Qt6::Network Qt6::Concurrent Qt6::Xml ${A_LIBS})
  if(VASK_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VASK_UNITY_BATCH})
  endif()
  vask_use_pch(${target})
  set_property(GLOBAL APPEND PROPERTY VASK_AREAS ${target})
endfunction()

# Called once after every area exists: vask_all links them all. The areas call each other
# (the engine registers every function group, the groups use the engine), so they are
# linked as one group that the linker rescans.
function(vask_finish_areas)
  get_property(areas GLOBAL PROPERTY VASK_AREAS)
  add_library(vask_all INTERFACE)
  string(JOIN "," group ${areas})
  target_link_libraries(vask_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>" ${CMAKE_DL_LIBS})
endfunction()

# vask_test(<area>): one QtTest executable from every .cpp in tests/<area>, with the shared
# test main, registered with CTest. Test classes register themselves with VASK_TEST_CLASS.
# XVFB: the tests need a window system (GPU devices, swap chains) and run under xvfb-run on xcb.
function(vask_test area)
  cmake_parse_arguments(T "XVFB" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp" "${CMAKE_SOURCE_DIR}/tests/${area}/*.h")
  set(target tst_${area})
  add_executable(${target} ${srcs} "${CMAKE_SOURCE_DIR}/tests/common/testmain.cpp")
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE vask_all Qt6::Test ${T_LIBS})
  target_compile_definitions(${target} PRIVATE
      VASK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${area}/data"
      VASK_BINARY="$<TARGET_FILE:vask>")
  vask_use_pch(${target})
  set(platform offscreen)
  if(T_XVFB)
    find_program(XVFB_RUN xvfb-run REQUIRED)
    add_test(NAME ${area} COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>)
    set(platform xcb)
  else()
    add_test(NAME ${area} COMMAND ${target})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${area} PROPERTIES TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};VASK_NO_SPLASH=1;VASK_NO_UPDATE_CHECK=1")
endfunction()

# vask_bench(<name>): a benchmark program from bench/<name>.cpp that prints its figures.
function(vask_bench name)
  add_executable(bench_${name} "${CMAKE_SOURCE_DIR}/bench/${name}.cpp")
  target_link_libraries(bench_${name} PRIVATE vask_all)
  vask_use_pch(bench_${name})
endfunction()
