# Thumbnails of 500 pictures against a bare QImageReader loop (scenario script: scenarios/thumbs.sh);
# find in files over the 20,000-file site against grep (scenario script: scenarios/findinfiles.sh).
add_executable(bench_thumbs ${CMAKE_CURRENT_LIST_DIR}/bench_thumbs.cpp)
target_link_libraries(bench_thumbs PRIVATE tm_files)
add_executable(bench_findinfiles ${CMAKE_CURRENT_LIST_DIR}/bench_findinfiles.cpp)
target_link_libraries(bench_findinfiles PRIVATE tm_files)
