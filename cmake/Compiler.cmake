option(RUVO_SANITIZE "Check addresses and undefined behaviour while running" OFF)

# Prices and stats need exact 32-bit arithmetic, so nothing is fused. Aggregates may leave members to their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno -g1)
# g++ 12 reports overlaps that cannot happen inside the standard string's operators.
add_compile_options(-Wno-restrict)

if(RUVO_SANITIZE)
    # The sanitizers' own code misleads the flow warnings, which the ordinary build still checks.
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Libraries that a program does not call are not loaded when it starts.
add_link_options(-Wl,--as-needed)
