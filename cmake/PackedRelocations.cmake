# Packed relative relocations (DT_RELR): the program's relocation table, which the loader reads
# whole at every start, shrinks from about 600 KB to a few KB. lld 15 and later can write
# them together with the version need that glibc (2.36 and later) asks of such a binary; an
# older default lld cannot, so a newer one beside it (Debian's lld-NN) links instead.
# Without one, or when the C library cannot load such a binary, the link stays as it was.
if(NOT APP_HAVE_LLD)
  return()
endif()
find_program(APP_NEWER_LLD NAMES ld.lld-19 ld.lld-18 ld.lld-17 ld.lld-16 ld.lld-15)
set(_relr_options "")
if(APP_NEWER_LLD)
  # gcc picks "ld.lld" from a -B folder: the one beside the versioned name's real file.
  get_filename_component(_newer_lld_real "${APP_NEWER_LLD}" REALPATH)
  get_filename_component(_newer_lld_dir "${_newer_lld_real}" DIRECTORY)
  if(EXISTS "${_newer_lld_dir}/ld.lld")
    list(APPEND _relr_options "-B${_newer_lld_dir}")
  endif()
endif()
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS ${_relr_options} -fuse-ld=lld -pie "LINKER:-z,pack-relative-relocs"
  "LINKER:--fatal-warnings")
set(CMAKE_REQUIRED_FLAGS -fPIE)
# Runs as well as links: a relative relocation through a pointer to data.
check_cxx_source_runs("static int x = 1; static int* p = &x; int main() { return *p - 1; }"
  APP_HAVE_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_FLAGS)
if(APP_HAVE_PACKED_RELOCATIONS)
  add_link_options(${_relr_options} "LINKER:-z,pack-relative-relocs")
endif()
