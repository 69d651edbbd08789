# Helpers that keep the build uniform: one static library per source area, one QtTest
# executable per test area, one program per benchmark.

set(VASK_SRC_ROOT "${CMAKE_SOURCE_DIR}/app/src")
set_property(GLOBAL PROPERTY VASK_AREAS "")
include("${CMAKE_SOURCE_DIR}/cmake/CheckAreaIncludes.cmake")

# The Qt headers nearly every file includes, compiled once and reused by every target. Areas that
# draw no widgets share one without Qt Widgets; the widget areas, tests and programs the other.
set(VASK_QT_BASE Qt6::Core Qt6::Gui Qt6::GuiPrivate Qt6::Network Qt6::Concurrent Qt6::Xml)
foreach(kind IN ITEMS base widgets)
  add_library(vask_pch_${kind} STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
  target_link_libraries(vask_pch_${kind} PUBLIC ${VASK_QT_BASE})
  target_include_directories(vask_pch_${kind} PUBLIC "${VASK_SRC_ROOT}")
endforeach()
if(VASK_PCH)
  target_precompile_headers(vask_pch_base PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch.h")
  target_precompile_headers(vask_pch_widgets PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch_widgets.h")
endif()
target_link_libraries(vask_pch_widgets PUBLIC Qt6::Widgets)

# vask_use_pch(<target> [WIDGETS])
function(vask_use_pch target)
  if(VASK_PCH)
    if(ARGN STREQUAL "WIDGETS")
      target_precompile_headers(${target} REUSE_FROM vask_pch_widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM vask_pch_base)
    endif()
  endif()
endfunction()

# vask_area(<name> [USES <areas...>] [WIDGETS] [LIBS <targets...>])
# Builds every .cpp below app/src/<name> (sub-folders included) into the static library vask_<name>.
# USES names the areas whose headers it includes: they are linked in that one direction, and the
# include check refuses any other area's header. WIDGETS: the area draws widgets and links Qt Widgets.
# Files named main.cpp are left out: they belong to executables.
function(vask_area name)
  cmake_parse_arguments(A "WIDGETS" "" "USES;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${VASK_SRC_ROOT}/${name}/*.cpp" "${VASK_SRC_ROOT}/${name}/*.h")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  string(JOIN "," joined ${A_USES})
  set_property(GLOBAL APPEND PROPERTY VASK_AREA_USES "${name}:${joined}")
  set(target vask_${name})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${VASK_SRC_ROOT}")
  set(uses)
  foreach(used IN LISTS A_USES)
    list(APPEND uses vask_${used})
  endforeach()
  target_link_libraries(${target} PUBLIC ${VASK_QT_BASE} ${uses} ${A_LIBS})
  if(A_WIDGETS)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
  endif()
  if(VASK_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VASK_UNITY_BATCH})
  endif()
  if(A_WIDGETS)
    vask_use_pch(${target} WIDGETS)
  else()
    vask_use_pch(${target})
  endif()
  set_property(GLOBAL APPEND PROPERTY VASK_AREAS ${target})
endfunction()

# Called once after every area exists: checks the includes of every area against what it uses,
# and makes vask_all, the top area with everything below it.
function(vask_finish_areas top)
  get_property(uses GLOBAL PROPERTY VASK_AREA_USES)
  vask_check_area_includes("${VASK_SRC_ROOT}" "${uses}" errors)
  if(errors)
    message(FATAL_ERROR "Areas include headers of areas they do not use:\n${errors}")
  endif()
  string(REPLACE ";" "|" encoded "${uses}")
  add_test(NAME area_includes COMMAND ${CMAKE_COMMAND} "-DVASK_SRC_ROOT=${VASK_SRC_ROOT}"
           "-DVASK_AREA_USES=${encoded}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckAreaIncludes.cmake")
  add_library(vask_all INTERFACE)
  target_link_libraries(vask_all INTERFACE vask_${top} ${CMAKE_DL_LIBS})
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
  target_link_libraries(${target} PRIVATE vask_all Qt6::Test Qt6::TestPrivate ${T_LIBS})
  target_compile_definitions(${target} PRIVATE
      VASK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${area}/data"
      VASK_BINARY="$<TARGET_FILE:vask>")
  vask_use_pch(${target} WIDGETS)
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
  vask_use_pch(bench_${name} WIDGETS)
endfunction()
