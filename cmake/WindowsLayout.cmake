# What a Windows user gets, as install components that the zip and an installer share: the
# programs ("programs") at the top of the folder, and the texts ("documents"): a short README,
# the licence, and Qt's licence texts with a note on its source. Texts get Windows line ends.

set(windows_texts ${CMAKE_BINARY_DIR}/windows-texts)

# Writes text with CRLF line ends into the build folder and installs it as `destination`.
function(labyrinth_install_windows_text text destination)
  string(REGEX REPLACE "\r*\n" "\r\n" text "${text}")
  file(WRITE ${windows_texts}/${destination} "${text}")
  get_filename_component(folder ${destination} DIRECTORY)
  install(FILES ${windows_texts}/${destination} DESTINATION "./${folder}" COMPONENT documents)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt readme)
string(REPLACE "@VERSION@" "${PROJECT_VERSION}" readme "${readme}")
labyrinth_install_windows_text("${readme}" README.txt)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
labyrinth_install_windows_text("${licence}" LICENSE.txt)

# Qt is linked in statically: its licences, and where its source comes from, go along.
foreach(pair "/usr/share/common-licenses/LGPL-3|LGPL-3.0.txt"
             "/usr/share/common-licenses/GPL-3|GPL-3.0.txt"
             "/usr/share/doc/libqt6core6/copyright|copyright.txt")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(READ ${from} text)
  labyrinth_install_windows_text("${text}" licenses/Qt/${to})
endforeach()
file(STRINGS ${LABYRINTH_QT_MINGW}/labyrinth-qt-build.txt qt_line REGEX "^qt6-base ")
string(REGEX REPLACE "^qt6-base " "" qt_source "${qt_line}")
string(REGEX REPLACE "\\+.*" "" qt_version "${qt_source}")
labyrinth_install_windows_text("Qt ${qt_version} (qtbase), used under the GNU Lesser General Public License version 3
(LGPL-3.0.txt, which adds to GPL-3.0.txt). copyright.txt lists its authors and licences.

It is built from Debian's source package qt6-base, version ${qt_source}, without changes:
\"apt-get source qt6-base=${qt_source}\" on Debian 12 fetches it. Labyrinth links it
statically; the full source of Labyrinth and the scripts that build Qt and Labyrinth
(scripts/build-qt-mingw.sh, \"make windows\") come with Labyrinth's source, so the program
can be rebuilt against a changed Qt.
" licenses/Qt/SOURCE.txt)
