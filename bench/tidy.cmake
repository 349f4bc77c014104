# A Tidy check from the command to the listed report, against the same tidy command line
# (scenario script: scenarios/tidy.sh).
add_executable(bench_tidy ${CMAKE_CURRENT_LIST_DIR}/bench_tidy.cpp)
target_link_libraries(bench_tidy PRIVATE tm_app Qt6::Test)
