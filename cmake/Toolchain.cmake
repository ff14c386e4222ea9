set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these inside std::string and std::optional where there is no fault.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
  if(LANTERN_SANITIZE STREQUAL "thread")
    # Asio has memory fences that the thread sanitizer cannot follow. Nothing of ours relies on them.
    add_compile_options(-Wno-tsan)
  endif()
endif()

set(LANTERN_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(LANTERN_SANITIZE)
  add_compile_options(-fsanitize=${LANTERN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LANTERN_SANITIZE})
endif()

# Both only make rebuilding faster.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
