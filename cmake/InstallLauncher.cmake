# The desktop launcher (run by `cmake --install`): a menu entry that starts the installed copy,
# and its icon in the user's icon theme. Both go under $XDG_DATA_HOME (~/.local/share).
#
# Set by the install rules: QUILLON_BUILT_PROGRAM_DIR, QUILLON_EXECUTABLE.

if(NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  set(share "$ENV{XDG_DATA_HOME}")
elseif(NOT "$ENV{HOME}" STREQUAL "")
  set(share "$ENV{HOME}/.local/share")
else()
  message(WARNING "Neither XDG_DATA_HOME nor HOME is set: no desktop launcher installed")
  return()
endif()

set(program "${CMAKE_INSTALL_PREFIX}/${QUILLON_EXECUTABLE}")
if(program MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The program folder's path holds a line break or tab; a launcher cannot start it: ${program}")
endif()

# The default folder's launcher is "Quillon"; every other folder has one of its own, named after
# the folder, so installing a second class never takes the first one's entry.
file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" folder)
set(name "Quillon")
set(id "quillon")
if(NOT "$ENV{HOME}" STREQUAL "")
  file(REAL_PATH "$ENV{HOME}" home)
  file(REAL_PATH "$ENV{HOME}/Quillon" defaultFolder)
endif()
if(NOT folder STREQUAL defaultFolder)
  set(shown "${folder}")
  string(LENGTH "${home}" length)
  string(SUBSTRING "${folder}/" 0 ${length} head)
  if(length GREATER 1 AND head STREQUAL home)
    string(SUBSTRING "${folder}" ${length} -1 rest)
    if(rest MATCHES "^/")
      set(shown "~${rest}")
    endif()
  endif()
  set(name "Quillon (${shown})")
  string(SHA256 hash "${folder}")
  string(SUBSTRING "${hash}" 0 12 hash)
  set(id "quillon-${hash}")
endif()

# Exec holds a quoted argument (\ " ` $ escaped, % doubled), and the whole value is a desktop-file
# string (every \ doubled again); Name and TryExec are plain strings.
string(REPLACE "\\" "\\\\" argument "${program}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
set(command "\"${argument}\"")
# GLib looks for the first word of Exec as written, %% and all, and refuses the entry when no
# such file exists: a path holding a % is started through env, which GLib finds.
if(program MATCHES "%")
  set(command "env ${command}")
endif()
string(REPLACE "\\" "\\\\" exec "${command}")
string(REPLACE "\\" "\\\\" tryExec "${program}")
string(REPLACE "\\" "\\\\" name "${name}")

set(entry "[Desktop Entry]
Type=Application
Name=${name}
GenericName=Classroom Tools
Comment=Rosters, attendance, a points bank and the class tools from a dock at the screen's edge
Exec=${exec}
TryExec=${tryExec}
Icon=quillon
Terminal=false
Categories=Education;
Keywords=classroom;teacher;attendance;roster;
")
set(applications "$ENV{DESTDIR}${share}/applications")
# An earlier version gave every folder the one "Quillon" entry: where it still starts this
# folder, this folder's own entry takes its place.
if(NOT id STREQUAL "quillon" AND EXISTS "${applications}/quillon.desktop")
  file(STRINGS "${applications}/quillon.desktop" earlier REGEX "^Exec=")
  if(earlier STREQUAL "Exec=${exec}")
    file(REMOVE "${applications}/quillon.desktop")
  endif()
endif()
file(WRITE "${applications}/${id}.desktop" "${entry}")
message(STATUS "Launcher \"${name}\": ${share}/applications/${id}.desktop")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${share}/icons/hicolor/256x256/apps")
file(COPY_FILE "${QUILLON_BUILT_PROGRAM_DIR}/ResourceFiles/DockWendle/QuillonIcon.png"
     "$ENV{DESTDIR}${share}/icons/hicolor/256x256/apps/quillon.png" ONLY_IF_DIFFERENT)
