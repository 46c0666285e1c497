# Writes the service worker from its template: the version's cache name, and each site file
# with the SHA-256 of its bytes as built. Run by the build (web/CMakeLists.txt) with TEMPLATE,
# OUTPUT, SITE_DIR, SITE_FILES (paths below SITE_DIR, joined by "|") and PROJECT_VERSION.
string(REPLACE "|" ";" SITE_FILES "${SITE_FILES}")
set(entries "")
foreach(file IN LISTS SITE_FILES)
  file(SHA256 "${SITE_DIR}/${file}" hash)
  list(APPEND entries "\"${file}\": \"${hash}\"")
endforeach()
list(JOIN entries ", " SITE_FILE_HASHES_JS)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
