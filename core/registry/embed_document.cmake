# Writes the C++ file that defines <PACKAGE>::<CLASS>::data as the text of
# the document XML, so the app carries its documents and reads no file.
# Run as: cmake -DXML=... -DCPP=... -DPACKAGE=... -DCLASS=... -P embed_document.cmake
if(NOT EXISTS "${XML}")
  message(FATAL_ERROR "The document ${XML} does not exist; the app cannot be built without it.")
endif()
file(READ "${XML}" text)
if(text STREQUAL "")
  message(FATAL_ERROR "The document ${XML} is empty.")
endif()
set(delimiter "panchang_xml")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${XML} holds the text that ends the embedded string.")
endif()
get_filename_component(source "${XML}" NAME)
file(WRITE "${CPP}.part"
  "// Generated from ${PACKAGE}/${source} by embed_document.cmake.\n"
  "#include \"core/registry/documents.h\"\n\n"
  "constinit CalendarDocument ${PACKAGE}::${CLASS}::data{R\"${delimiter}(${text})${delimiter}\"};\n")
file(RENAME "${CPP}.part" "${CPP}")
