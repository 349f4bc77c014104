# Replace-all through the search engine on a SourceEditor, against sed -E.
add_executable(bench_replace ${CMAKE_CURRENT_LIST_DIR}/bench_replace.cpp)
target_link_libraries(bench_replace PRIVATE tm_search)
