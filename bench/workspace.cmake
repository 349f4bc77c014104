# Typing into a 20 MB document with and without recovery records (scenario script: scenarios/typing.sh).
add_executable(bench_typing ${CMAKE_CURRENT_LIST_DIR}/bench_typing.cpp)
target_link_libraries(bench_typing PRIVATE tm_workspace Qt6::Test)
