# Recoding and code page detection on the 100 MB text (scenario script: scenarios/recode.sh).
add_executable(bench_recode ${CMAKE_CURRENT_LIST_DIR}/bench_recode.cpp)
target_link_libraries(bench_recode PRIVATE tm_convert)

# recode-document-20mb: the same recoding as the menu command on the 20 MB page open in the editor.
add_executable(bench_recode_document ${CMAKE_CURRENT_LIST_DIR}/bench_recode_document.cpp)
target_link_libraries(bench_recode_document PRIVATE tm_convert tm_workspace)
