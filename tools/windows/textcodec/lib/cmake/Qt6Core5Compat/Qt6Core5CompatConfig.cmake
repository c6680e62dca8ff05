# The stand-in for Qt5Compat in the Windows build: its QTextCodec header alone (see include/QtCore5Compat).
if(NOT TARGET Qt6::Core5Compat)
    get_filename_component(_quillmere_textcodec "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
    add_library(Qt6::Core5Compat INTERFACE IMPORTED)
    set_target_properties(Qt6::Core5Compat PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${_quillmere_textcodec}/include;${_quillmere_textcodec}/include/QtCore5Compat"
        INTERFACE_LINK_LIBRARIES Qt6::Core)
endif()
set(Qt6Core5Compat_FOUND TRUE)
