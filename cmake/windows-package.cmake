# The Windows downloads, made by `cmake --build BUILD --target windows-packages` in a MinGW build:
#   quillmere-VERSION-windows-x64.zip  a portable folder, started by double-clicking quillmere.exe
#   quillmere-VERSION-setup.exe        an NSIS installer of the same folder
# QUILLMERE_QT_TRANSLATIONS names the folder holding Qt's own qtbase_zh_CN.qm.
set(QUILLMERE_QT_TRANSLATIONS "" CACHE PATH "Folder of Qt's translations (qtbase_zh_CN.qm) for the Windows folder")
set(QUILLMERE_WINDOWS_NAME quillmere-${PROJECT_VERSION}-windows-x64)
set(stage ${CMAKE_BINARY_DIR}/${QUILLMERE_WINDOWS_NAME})
find_program(QUILLMERE_MAKENSIS makensis)
set(translations)
if(QUILLMERE_QT_TRANSLATIONS)
    set(translations ${QUILLMERE_QT_TRANSLATIONS}/qtbase_zh_CN.qm)
endif()
add_custom_target(windows-packages
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${stage}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    COMMAND ${CMAKE_STRIP} -o ${stage}/quillmere.exe $<TARGET_FILE:quillmere>
    COMMAND ${CMAKE_STRIP} -o ${stage}/quillmere-check.exe $<TARGET_FILE:quillmere-check>
    COMMAND ${CMAKE_COMMAND} -E copy ${translations} ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
        ${CMAKE_COMMAND} -E tar cf ${QUILLMERE_WINDOWS_NAME}.zip --format=zip ${QUILLMERE_WINDOWS_NAME}
    COMMAND ${QUILLMERE_MAKENSIS} -V2 -INPUTCHARSET UTF8
        -DVERSION=${QUILLMERE_VERSION4} -DSTAGE=${stage} -DICON=${PROJECT_SOURCE_DIR}/assets/quillmere.ico
        -DOUTFILE=${CMAKE_BINARY_DIR}/quillmere-${PROJECT_VERSION}-setup.exe
        ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
    DEPENDS quillmere quillmere-check
    COMMENT "Packing ${QUILLMERE_WINDOWS_NAME}.zip and quillmere-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
