# Typing into a 20 MB document with and without recovery records (scenario script: scenarios/typing.sh).
add_executable(bench_typing ${CMAKE_CURRENT_LIST_DIR}/bench_typing.cpp)
target_link_libraries(bench_typing PRIVATE tm_workspace Qt6::Test)
# Keys in the middle of the 20 MB page and at the end of a page of one 5 MB line, against a bare
# QScintilla window (scenario script: scenarios/keys.sh).
add_executable(bench_keys ${CMAKE_CURRENT_LIST_DIR}/bench_keys.cpp)
target_link_libraries(bench_keys PRIVATE tm_workspace Qt6::Test)
