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

# Exec holds a quoted argument (\ " ` $ escaped, % doubled), and the whole value is a desktop-file
# string (every \ doubled again); TryExec is a plain string.
string(REPLACE "\\" "\\\\" argument "${program}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
string(REPLACE "\\" "\\\\" exec "\"${argument}\"")
string(REPLACE "\\" "\\\\" tryExec "${program}")

set(entry "[Desktop Entry]
Type=Application
Name=Quillon
GenericName=Classroom Tools
Comment=Rosters, attendance, a points bank and the class tools from a dock at the screen's edge
Exec=${exec}
TryExec=${tryExec}
Icon=quillon
Terminal=false
Categories=Education;
Keywords=classroom;teacher;attendance;roster;
")
file(WRITE "$ENV{DESTDIR}${share}/applications/quillon.desktop" "${entry}")
message(STATUS "Launcher: ${share}/applications/quillon.desktop")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${share}/icons/hicolor/256x256/apps")
file(COPY_FILE "${QUILLON_BUILT_PROGRAM_DIR}/ResourceFiles/DockWendle/QuillonIcon.png"
     "$ENV{DESTDIR}${share}/icons/hicolor/256x256/apps/quillon.png" ONLY_IF_DIFFERENT)
