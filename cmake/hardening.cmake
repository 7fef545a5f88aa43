# Where a firmware toolchain's own flags make one of these choices, they hold.
if(NOT CMAKE_CXX_FLAGS MATCHES "stack-protector")
    target_compile_options(sivo PRIVATE -fstack-protector-strong)
endif()

# Fortified calls need an optimised build, and would hide faults from the sanitizers.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE|-O0" AND NOT SIVO_SANITIZE)
    target_compile_options(sivo PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# Functions stay lazily bound, so that a process which uses one half of the library need not
# provide the other half's services.
if(NOT CMAKE_SHARED_LINKER_FLAGS MATCHES "relro")
    target_link_options(sivo PRIVATE LINKER:-z,relro)
endif()
