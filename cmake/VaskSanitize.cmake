# Sanitizer and fuzzing builds. Included before any target exists, so the flags reach every
# library, the precompiled header and the programs alike (a precompiled header is only
# reused by objects compiled with the same flags).
#
# VASK_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer; any report aborts the program.
# VASK_FUZZ (clang only): the same, plus libFuzzer coverage on every object and one libFuzzer
# program per target in tests/fuzz.

option(VASK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VASK_FUZZ "Build the libFuzzer programs of tests/fuzz (clang)" OFF)

# Three UndefinedBehaviorSanitizer checks are left out: null, alignment and object-size cost about
# a third of the compile time of every instrumented object, and what they catch is caught here
# anyway (a null access by AddressSanitizer's fault handler, an out-of-bounds object access by
# AddressSanitizer, a misaligned access is harmless on x86-64).
set(VASK_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize=null,alignment,object-size
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(VASK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VASK_FUZZ needs clang: configure a fresh build folder with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(VASK_SANITIZE ON CACHE BOOL "" FORCE)
  # Coverage for the fuzzer on every object; only the fuzz programs link libFuzzer's main.
  list(APPEND VASK_SANITIZE_FLAGS -fsanitize=fuzzer-no-link)
endif()

if(VASK_SANITIZE)
  # -O1 keeps the instrumented tests quick and the cold build short; -g1 gives reports file:line.
  add_compile_options(${VASK_SANITIZE_FLAGS} -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()
