# The build under the address and undefined-behaviour sanitizers, for the tests and the fuzzers.
# It needs Clang.

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${sanitizers} -fno-omit-frame-pointer)
add_link_options(${sanitizers})
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Clang reports what libstdc++ 12 itself uses for a stable sort.
add_compile_options(-Wno-deprecated-declarations)

# Parsing the same headers again and again would take most of this build's time. The other builds
# do without precompiled headers, and so notice a missing #include.
find_package(GTest REQUIRED)
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "// Only there to have the headers compiled.\n")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE Qt6::Widgets)
target_precompile_headers(common_headers PRIVATE
    <QApplication> <QDir> <QPainter> <QPainterPath> <QTextEdit> <gmock/gmock.h>)
# GoogleTest defines a macro in those headers, and again on the command line of what links it.
target_compile_options(GTest::gtest INTERFACE -Wno-macro-redefined)

function(use_common_headers directory)
    get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "STATIC_LIBRARY|EXECUTABLE")
            target_precompile_headers(${target} REUSE_FROM common_headers)
        endif()
    endforeach()
    get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        use_common_headers(${subdirectory})
    endforeach()
endfunction()
cmake_language(DEFER CALL use_common_headers ${PROJECT_SOURCE_DIR})
