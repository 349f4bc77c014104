# Creating a project over a folder of 20,000 files, against find (scenario script: scenarios/scan.sh).
add_executable(bench_scan ${CMAKE_CURRENT_LIST_DIR}/bench_scan.cpp)
target_link_libraries(bench_scan PRIVATE tm_projects)
target_include_directories(bench_scan PRIVATE ${CMAKE_CURRENT_LIST_DIR})
