# Builds for finding faults rather than for shipping: sanitizers over every target, and coverage
# instrumentation for the libFuzzer targets of tests/fuzz.
option(QUILLMERE_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUILLMERE_FUZZ "Also build the libFuzzer targets (clang only; implies QUILLMERE_SANITIZE)" OFF)

if(QUILLMERE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QUILLMERE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    set(QUILLMERE_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(QUILLMERE_SANITIZE)
    # The standard library's own checks too (as distributions build with them): a precondition broken in a call
    # such as std::clamp with its bounds the wrong way round aborts, where the sanitizers see nothing.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
