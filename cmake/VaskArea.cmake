# Helpers that keep the build uniform: one static library per source area, one QtTest
# executable per test area, one program per benchmark.

set(VASK_SRC_ROOT "${CMAKE_SOURCE_DIR}/app/src")
set_property(GLOBAL PROPERTY VASK_AREAS "")
include("${CMAKE_SOURCE_DIR}/cmake/CheckAreaIncludes.cmake")

# The Qt headers nearly every file includes, compiled once and reused by every target. Areas that
# draw no widgets share one without Qt Widgets; the widget areas, tests and programs the other.
# Every area links Qt Core and Gui and names any other Qt module it uses under LIBS.
set(VASK_QT_BASE Qt6::Core Qt6::Gui)
# The test programs' own code may use what any area uses (sockets for peers, XML readers).
set(VASK_QT_TEST_BASE ${VASK_QT_BASE} Qt6::GuiPrivate Qt6::Network Qt6::Concurrent Qt6::Xml)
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
# The test programs' own code is unoptimised: optimising the code the QtTest macros expand to is
# most of its compile time, and a test's time goes into the libraries it drives. A sanitizer
# build instruments it for AddressSanitizer, not for UndefinedBehaviorSanitizer, which would
# double that time again; the libraries and the program keep both.
# GCC takes the files of a unity batch for headers and would warn of every lambda that captures
# a file-local type.
set(VASK_TEST_FLAGS -O0 -Wno-subobject-linkage)
if(VASK_SANITIZE)
  list(APPEND VASK_TEST_FLAGS -fno-sanitize=undefined)
endif()

# vask_use_pch(<target> [WIDGETS|TEST|BENCH])
function(vask_use_pch target)
  if(VASK_PCH)
    if(ARGN STREQUAL "WIDGETS")
      target_precompile_headers(${target} REUSE_FROM vask_pch_widgets)
    elseif(ARGN STREQUAL "TEST")
      target_precompile_headers(${target} REUSE_FROM vask_pch_test)
    elseif(ARGN STREQUAL "BENCH")
      target_precompile_headers(${target} REUSE_FROM vask_pch_bench)
    else()
      target_precompile_headers(${target} REUSE_FROM vask_pch_base)
    endif()
  endif()
endfunction()

# vask_area(<name> [USES <areas...>] [WIDGETS] [LIBS <targets...>])
# Builds every .cpp below app/src/<name> (sub-folders included) into the static library vask_<name>.
# An area may sit in a folder of another ("media/ffmpeg", library vask_media_ffmpeg), declared
# before it: the outer area's library leaves its files out, and may use it like any other.
# USES names the areas whose headers it includes: they are linked in that one direction, and the
# include check refuses any other area's header. WIDGETS: the area draws widgets and links Qt Widgets.
# Files named main.cpp are left out: they belong to executables.
function(vask_area name)
  cmake_parse_arguments(A "WIDGETS" "" "USES;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${VASK_SRC_ROOT}/${name}/*.cpp" "${VASK_SRC_ROOT}/${name}/*.h")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  get_property(declared GLOBAL PROPERTY VASK_AREA_NAMES)
  foreach(inner IN LISTS declared)
    string(FIND "${inner}" "${name}/" inside)
    if(inside EQUAL 0)
      list(FILTER srcs EXCLUDE REGEX "^${VASK_SRC_ROOT}/${inner}/")
    endif()
  endforeach()
  string(JOIN "," joined ${A_USES})
  set_property(GLOBAL APPEND PROPERTY VASK_AREA_USES "${name}:${joined}")
  string(REPLACE "/" "_" target "vask_${name}")
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${VASK_SRC_ROOT}")
  # A sub-area ("core/kinds") lives in its parent's library, an inner area in its own.
  set(uses)
  foreach(used IN LISTS A_USES)
    string(REPLACE "/" "_" used_target "vask_${used}")
    if(NOT TARGET ${used_target})
      string(REGEX MATCH "^[^/]+" used_area "${used}")
      set(used_target vask_${used_area})
    endif()
    list(APPEND uses ${used_target})
  endforeach()
  list(REMOVE_DUPLICATES uses)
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
  set_property(GLOBAL APPEND PROPERTY VASK_AREA_NAMES ${name})
endfunction()

# vask_sub_area(<area/group> [USES <areas...>]): a folder of an area whose files the include
# check holds to their own uses-list; they stay in the area's library. Areas and sub-areas are
# named in USES as declared ("core/kinds"), and only those declared before.
function(vask_sub_area name)
  cmake_parse_arguments(A "" "" "USES" ${ARGN})
  string(JOIN "," joined ${A_USES})
  set_property(GLOBAL APPEND PROPERTY VASK_AREA_USES "${name}:${joined}")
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
  add_test(NAME area_includes_rules COMMAND ${CMAKE_COMMAND} "-DVASK_TEST_DIR=${CMAKE_CURRENT_BINARY_DIR}"
           -P "${CMAKE_SOURCE_DIR}/cmake/TestAreaIncludes.cmake")
  add_library(vask_all INTERFACE)
  target_link_libraries(vask_all INTERFACE vask_${top} ${CMAKE_DL_LIBS})
endfunction()

# vask_link_included_areas(<target> <files...>): links the areas whose headers the files include,
# following the headers of tests/ they include ("common/...", "media/mediafixture.h") to theirs.
# A program then links only what it uses, and an area that calls into an area it does not list
# under USES fails to link.
function(vask_link_included_areas target)
  get_property(areas GLOBAL PROPERTY VASK_AREA_NAMES)
  set(used)
  set(seen)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue file)
    if(file IN_LIST seen OR NOT file MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    list(APPEND seen "${file}")
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      if(EXISTS "${dir}/${header}")
        list(APPEND queue "${dir}/${header}")
      elseif(EXISTS "${CMAKE_SOURCE_DIR}/tests/${header}")
        list(APPEND queue "${CMAKE_SOURCE_DIR}/tests/${header}")
      elseif(header MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST areas)
        # An inner area's header ("media/ffmpeg/...") links that area's own library.
        set(library vask_${CMAKE_MATCH_1})
        string(REGEX MATCH "^([a-z]+)/([a-z]+)/" folder "${header}")
        set(inner "vask_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
        if(folder AND TARGET ${inner})
          set(library ${inner})
        endif()
        list(APPEND used ${library})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES used)
  target_link_libraries(${target} PRIVATE ${used} ${CMAKE_DL_LIBS})
  # An include added to one of these files can bring a new area: the scan is redone then.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seen})
endfunction()

# The benchmarks' figures mean nothing under the sanitizers: a sanitizer build only compiles and
# links them (so they cannot rot), unoptimised and uninstrumented, which is much quicker, with a
# precompiled header of the same flags.
set(VASK_BENCH_FLAGS)
set(VASK_BENCH_PCH WIDGETS)
if(VASK_SANITIZE)
  set(VASK_BENCH_FLAGS -fno-sanitize=all -O0 -g0)
  add_library(vask_pch_bench STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
  target_link_libraries(vask_pch_bench PUBLIC ${VASK_QT_TEST_BASE} Qt6::Widgets)
  target_include_directories(vask_pch_bench PUBLIC "${VASK_SRC_ROOT}")
  target_compile_options(vask_pch_bench PRIVATE ${VASK_BENCH_FLAGS})
  if(VASK_PCH)
    target_precompile_headers(vask_pch_bench PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch_widgets.h")
  endif()
  set(VASK_BENCH_PCH BENCH)
endif()

# vask_test_support(): called once in tests/, whose folder QtTest's definitions name: the
# precompiled header of the test programs (QtTest as well, their flags) and the shared test main.
function(vask_test_support)
  add_library(vask_pch_test STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
  target_link_libraries(vask_pch_test PUBLIC ${VASK_QT_TEST_BASE} Qt6::Widgets Qt6::Test)
  target_include_directories(vask_pch_test PUBLIC "${VASK_SRC_ROOT}")
  target_compile_options(vask_pch_test PRIVATE ${VASK_TEST_FLAGS})
  if(VASK_PCH)
    target_precompile_headers(vask_pch_test PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch_test.h")
  endif()
  add_library(vask_testmain OBJECT "${CMAKE_SOURCE_DIR}/tests/common/testmain.cpp")
  target_include_directories(vask_testmain PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(vask_testmain PUBLIC ${VASK_QT_TEST_BASE} Qt6::Widgets Qt6::Test Qt6::TestPrivate)
  target_compile_options(vask_testmain PRIVATE ${VASK_TEST_FLAGS})
  set_target_properties(vask_testmain PROPERTIES AUTOMOC OFF)
  vask_use_pch(vask_testmain TEST)
endfunction()

set(VASK_TEST_UNITY_BATCH 8 CACHE STRING "Test sources per unity batch")

# vask_test(<area> [XVFB] [TIMEOUT <s>] [SHARDS <n>] [COST <c>] [ENVIRONMENT <var=op:value>...]):
# one QtTest executable from every .cpp in tests/<area>, with the shared test main, registered
# with CTest. Test classes register themselves with VASK_TEST_CLASS. The program links its own
# area and the areas its files include.
# SHARDS: CTest runs the classes as n entries side by side, <area>.1 .. <area>.n, each with
# "--shard k/n", which packs the classes by the seconds each takes, from
# tests/<area>/class_costs.txt (tools/measure-test-costs writes it); otherwise one entry, <area>.
# COST: CTest starts the costlier entries first (before it has timings of its own).
# ENVIRONMENT: ENVIRONMENT_MODIFICATION items for every entry. XVFB: the tests need a window
# system (GPU devices, swap chains) and run under xvfb-run on xcb.
function(vask_test area)
  cmake_parse_arguments(T "XVFB" "TIMEOUT;SHARDS;COST" "LIBS;ENVIRONMENT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp" "${CMAKE_SOURCE_DIR}/tests/${area}/*.h")
  set(target tst_${area})
  add_executable(${target} ${srcs} $<TARGET_OBJECTS:vask_testmain>)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  get_property(areas GLOBAL PROPERTY VASK_AREA_NAMES)
  if(area IN_LIST areas)
    target_link_libraries(${target} PRIVATE vask_${area})
  endif()
  vask_link_included_areas(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${VASK_QT_TEST_BASE} Qt6::Widgets Qt6::Test Qt6::TestPrivate ${T_LIBS})
  target_compile_definitions(${target} PRIVATE
      VASK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${area}/data"
      VASK_BINARY="$<TARGET_FILE:vask>")
  target_compile_options(${target} PRIVATE ${VASK_TEST_FLAGS})
  if(VASK_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VASK_TEST_UNITY_BATCH})
  endif()
  vask_use_pch(${target} TEST)
  set(platform offscreen)
  set(command $<TARGET_FILE:${target}>)
  if(T_XVFB)
    find_program(XVFB_RUN xvfb-run REQUIRED)
    set(command ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>)
    set(platform xcb)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(names)
  if(T_SHARDS)
    set(costs "${CMAKE_SOURCE_DIR}/tests/${area}/class_costs.txt")
    set(costs_argument)
    if(EXISTS "${costs}")
      set(costs_argument --costs "${costs}")
    endif()
    foreach(k RANGE 1 ${T_SHARDS})
      set(shard_command ${command})
      if(T_XVFB)
        # Shards start together: each looks for a free display from a number of its own, so two
        # never take the same one.
        math(EXPR display "100 + 10 * ${k}")
        set(shard_command ${XVFB_RUN} -a -n ${display} -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>)
      endif()
      add_test(NAME ${area}.${k} COMMAND ${shard_command} --shard ${k}/${T_SHARDS} ${costs_argument})
      list(APPEND names ${area}.${k})
    endforeach()
  else()
    add_test(NAME ${area} COMMAND ${command})
    set(names ${area})
  endif()
  set_tests_properties(${names} PROPERTIES TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};VASK_NO_SPLASH=1;VASK_NO_UPDATE_CHECK=1")
  if(T_ENVIRONMENT)
    set_property(TEST ${names} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${T_ENVIRONMENT})
  endif()
  if(T_COST)
    set_tests_properties(${names} PROPERTIES COST ${T_COST})
  endif()
endfunction()

# vask_bench(<name>): a benchmark program from bench/<name>.cpp that prints its figures.
function(vask_bench name)
  set(src "${CMAKE_SOURCE_DIR}/bench/${name}.cpp")
  if(VASK_BENCH_IN_ALL)
    add_executable(bench_${name} "${src}")
  else()
    add_executable(bench_${name} EXCLUDE_FROM_ALL "${src}")
  endif()
  target_include_directories(bench_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  vask_link_included_areas(bench_${name} "${src}")
  # The Qt modules of the benchmarks' precompiled header: a benchmark that includes no area still
  # compiles with the header's definitions.
  target_link_libraries(bench_${name} PRIVATE ${VASK_QT_TEST_BASE} Qt6::Widgets)
  target_compile_options(bench_${name} PRIVATE ${VASK_BENCH_FLAGS})
  if(VASK_SANITIZE)
    # Never run from this build: without the libraries' debug information each program links
    # faster and takes about half the space.
    target_link_options(bench_${name} PRIVATE -Wl,--strip-all)
  endif()
  vask_use_pch(bench_${name} ${VASK_BENCH_PCH})
endfunction()
