# Writes the digest table of the shipped configuration: a JSON object from each file's
# path under the resource folder ("config/pet.json", "mo/...") to the MD5 of its raw
# bytes in lower-case hexadecimal. Run as:
#   cmake -DRES_DIR=<res folder> -DOUTPUT=<file> -P ConfigDigests.cmake
if(NOT RES_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "ConfigDigests.cmake needs RES_DIR and OUTPUT")
endif()

file(GLOB_RECURSE files RELATIVE "${RES_DIR}" "${RES_DIR}/config/*.json" "${RES_DIR}/mo/*")
list(SORT files)
set(body "")
foreach(path IN LISTS files)
  if(path STREQUAL "config/confgMd5.json")
    continue()  # the table itself is no configuration file
  endif()
  file(MD5 "${RES_DIR}/${path}" digest)
  string(TOLOWER "${digest}" digest)
  if(body)
    string(APPEND body ",\n")
  endif()
  string(APPEND body "  \"${path}\": \"${digest}\"")
endforeach()

set(text "{\n${body}\n}\n")
# Rewritten only when it changes, so nothing downstream rebuilds for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
