# preview-window-open: F7 until both engines of the separate preview window show a 1 MB page,
# against a bare QWebEngineView and a bare WebKitGTK window (scenario script:
# scenarios/preview-window-open.sh). Built only where WebKitGTK is.
if(TARGET tessamark-webkit-view)
    enable_language(C)
    find_package(PkgConfig QUIET)
    pkg_check_modules(BENCH_WEBKITGTK IMPORTED_TARGET webkit2gtk-4.1 gtk+-3.0)
    add_executable(bench_webkit_ref ${CMAKE_CURRENT_LIST_DIR}/bench_webkit_ref.c)
    target_link_libraries(bench_webkit_ref PRIVATE PkgConfig::BENCH_WEBKITGTK)
    add_executable(bench_preview_window ${CMAKE_CURRENT_LIST_DIR}/bench_preview_window.cpp)
    target_link_libraries(bench_preview_window PRIVATE tm_app Qt6::Test Qt6::WebEngineWidgets)
    add_dependencies(bench_preview_window bench_webkit_ref tessamark-webkit-view)
endif()
