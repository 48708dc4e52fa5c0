# clang 16 for wasm32-wasi with Debian's wasi-libc and libc++, through a
# sysroot of symlinks that KWISTELAAR_WASM_SYSROOT names, so that no header of
# the host is seen.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT ${KWISTELAAR_WASM_SYSROOT})
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# A test program cannot be run here, only linked.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
