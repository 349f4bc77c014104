# Recoding and code page detection on the 100 MB text (scenario script: scenarios/recode.sh).
add_executable(bench_recode ${CMAKE_CURRENT_LIST_DIR}/bench_recode.cpp)
target_link_libraries(bench_recode PRIVATE tm_convert)
