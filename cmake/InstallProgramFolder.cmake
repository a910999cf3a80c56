# Fills the installed program folder from the built one (run by `cmake --install`).
#
# The program's own files, the pictures, sounds, fonts and design.rcc the build draws or carries and the modules
# it loads when first needed, replace older ones. Every other file is the teacher's: rosters, points, attendance, settings and saved
# charts are copied only where the installed folder has none, as the build copies the shipped
# data, so an upgrade never overwrites a class's records. (A build folder that an earlier
# version ran from hands its class records on this way to the first install.)
#
# Set by the install rules: QUILLON_BUILT_PROGRAM_DIR, QUILLON_EXECUTABLE (installed as a target).

set(from "${QUILLON_BUILT_PROGRAM_DIR}")
set(to "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${from}" "${from}/*")
set(copied 0)
set(unchanged 0)
set(added 0)
foreach(entry IN LISTS entries)
  set(source "${from}/${entry}")
  set(target "${to}/${entry}")
  string(TOLOWER "${entry}" name)
  if(IS_DIRECTORY "${source}")
    # The program makes few folders of its own: the tree must hold them.
    file(MAKE_DIRECTORY "${target}")
  elseif(entry STREQUAL "${QUILLON_EXECUTABLE}")
  elseif(name MATCHES "(^|/)quillonsaves\\.journal|\\.quillon-new$")
    # A save cut short is finished by the program in the folder it was made in, never here.
  elseif(name MATCHES "\\.(bmp|jpg|png|wav|rcc|so|ttf)$" AND NOT name MATCHES "(^|/)savedtrackercharts/")
    # Counted as copied or as already the same, so the summary says what this install did.
    set(same FALSE)
    if(EXISTS "${target}" AND NOT IS_DIRECTORY "${target}")
      file(SIZE "${source}" sourceSize)
      file(SIZE "${target}" targetSize)
      if(sourceSize EQUAL targetSize)
        file(SHA256 "${source}" sourceHash)
        file(SHA256 "${target}" targetHash)
        if(sourceHash STREQUAL targetHash)
          set(same TRUE)
        endif()
      endif()
    endif()
    if(same)
      math(EXPR unchanged "${unchanged} + 1")
    else()
      file(COPY_FILE "${source}" "${target}")
      math(EXPR copied "${copied} + 1")
    endif()
  elseif(NOT EXISTS "${target}")
    file(COPY_FILE "${source}" "${target}")
    math(EXPR added "${added} + 1")
  endif()
endforeach()
message(STATUS "Program folder ${to}: ${copied} pictures and sounds copied, ${unchanged} already up to date, "
               "${added} data files added where missing")
