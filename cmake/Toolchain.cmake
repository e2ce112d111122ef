# Language level, warnings and build speed, for every target.
option(KESTROVA_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Scores and revenue are worked out in 32-bit floats and must round alike on every machine.
add_compile_options(-ffp-contract=off)
# g++ 12 sees overlapping copies in ordinary std::string code; designated initialisers leave defaults out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-restrict -Wno-missing-field-initializers)

# Optimising, it also takes a moved std::variant or std::optional for uninitialised.
add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized>)

if(KESTROVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(KESTROVA_SANITIZE)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths, so that checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `result` to every .cpp file below the given folders.
function(kestrova_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Keeps a target optimised in debug builds too, where every test spends its time in it.
function(kestrova_always_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
