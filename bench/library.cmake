# The tag inspector: loading its lists, and completion while typing in a large page
# (scenario scripts: scenarios/inspector-load.sh, scenarios/complete-20mb.sh).
add_executable(bench_inspector ${CMAKE_CURRENT_LIST_DIR}/bench_inspector.cpp)
target_link_libraries(bench_inspector PRIVATE tm_library Qt6::Test QScintilla::QScintilla)
