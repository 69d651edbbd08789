# The "area_includes_rules" test: the include check refuses a kernel that includes one of its
# sub-areas, two sub-areas that use each other, an area that includes a group it does not name and
# an inner area that includes the area around it, and passes a tree that keeps the rules.
# Run as cmake -DVASK_TEST_DIR=<scratch folder> -P TestAreaIncludes.cmake.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/CheckAreaIncludes.cmake")

if(NOT VASK_TEST_DIR)
  message(FATAL_ERROR "VASK_TEST_DIR is not set")
endif()
set(root "${VASK_TEST_DIR}/area-includes")
file(REMOVE_RECURSE "${root}")

# <file below the root> <text>
function(fixture path text)
  file(WRITE "${root}/${path}" "${text}\n")
endfunction()

# A tree that keeps the rules: a kernel, two groups in one direction, an area above.
fixture(good/core/engine.h "#pragma once")
fixture(good/core/engine.cpp "#include \"core/engine.h\"")
fixture(good/core/kinds/kind.h "#include \"core/engine.h\"")
fixture(good/core/titles/title.cpp "#include \"core/kinds/kind.h\"\n#include \"core/engine.h\"")
fixture(good/ui/window.cpp "#include \"core/titles/title.h\"\n#include \"core/engine.h\"")
set(good_uses "core:" "core/kinds:" "core/titles:core/kinds" "ui:core,core/titles")

set(failures "")
# <name> <tree> <uses> <expected text in the errors, or empty for none>
function(expect name tree uses expected)
  vask_check_area_includes("${root}/${tree}" "${uses}" errors)
  if(expected STREQUAL "")
    if(errors)
      string(APPEND failures "${name}: refused a tree that keeps the rules:\n${errors}")
    endif()
  else()
    string(FIND "${errors}" "${expected}" at)
    if(at LESS 0)
      string(APPEND failures "${name}: expected \"${expected}\", got:\n${errors}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect("rules kept" good "${good_uses}" "")

# The kernel includes a group.
file(COPY "${root}/good/" DESTINATION "${root}/kernel")
fixture(kernel/core/engine.cpp "#include \"core/engine.h\"\n#include \"core/kinds/kind.h\"")
expect("kernel includes a group" kernel "${good_uses}"
       "core/engine.cpp: #include \"core/kinds/kind.h\" (area core does not use core/kinds)")

# Two groups include each other: whichever order they are declared in, one side is refused.
file(COPY "${root}/good/" DESTINATION "${root}/circle")
fixture(circle/core/kinds/kind.h "#include \"core/titles/title.h\"")
expect("circle, include" circle "${good_uses}"
       "core/kinds/kind.h: #include \"core/titles/title.h\" (area core/kinds does not use core/titles)")
expect("circle, uses-lists" circle "core:;core/kinds:core/titles;core/titles:core/kinds;ui:core"
       "area core/kinds uses core/titles, which is not declared before it")

# An area outside that names neither the kernel nor the group.
expect("outside names nothing" good "core:;core/kinds:;core/titles:core/kinds;ui:" "(area ui does not use core)")
# The kernel named opens none of its groups: each group an area includes is named.
expect("outside names only the kernel" good "core:;core/kinds:;core/titles:core/kinds;ui:core"
       "ui/window.cpp: #include \"core/titles/title.h\" (area ui does not use core/titles)")
# The group named opens its own headers, not those of the groups it uses.
fixture(good/ui/panel.cpp "#include \"core/kinds/kind.h\"")
expect("outside names one group" good "${good_uses}"
       "ui/panel.cpp: #include \"core/kinds/kind.h\" (area ui does not use core/kinds)")
file(REMOVE "${root}/good/ui/panel.cpp")

# An inner area declared before the area around it is below it: the outer one may use it, it may
# not include the outer one.
fixture(inner/media/ffmpeg/loader.h "#include \"core/engine.h\"")
fixture(inner/media/source.cpp "#include \"media/ffmpeg/loader.h\"")
fixture(inner/core/engine.h "#pragma once")
set(inner_uses "core:" "media/ffmpeg:core" "media:core,media/ffmpeg")
expect("inner area below" inner "${inner_uses}" "")
fixture(inner/media/ffmpeg/loader.cpp "#include \"media/source.h\"")
expect("inner area includes the outer" inner "${inner_uses}"
       "media/ffmpeg/loader.cpp: #include \"media/source.h\" (area media/ffmpeg does not use media)")

file(REMOVE_RECURSE "${root}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the include check refuses what it should and passes what it should")
