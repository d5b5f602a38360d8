# What all of the project's targets have in common, and the functions that declare them.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(MSVC)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:/W4;/utf-8;/permissive->")
else()
    # Designated initialisers are used to name a few fields and leave the rest at their defaults.
    add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endif()
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()

# velquin_library(<layer> SOURCES ... LINKS ...): the library velquin::<layer>.
function(velquin_library layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(velquin_${layer} STATIC ${arg_SOURCES})
    add_library(velquin::${layer} ALIAS velquin_${layer})
    target_include_directories(velquin_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velquin_${layer} PUBLIC ${arg_LINKS})
endfunction()

# velquin_program(<name> DESCRIPTION <text> SOURCES ... LINKS ...): the program bin/<name>, as users
# get it. On Windows it has no console, carries the icon, manifest and version information, and goes
# into the package.
add_custom_target(programs)
function(velquin_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "SOURCES;LINKS")
    add_executable(${name} WIN32 ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${name})
    if(WIN32)
        set(resources ${PROJECT_SOURCE_DIR}/assets/windows)
        configure_file(${resources}/program.rc.in ${name}.rc @ONLY)
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
        target_link_options(${name} PRIVATE $<$<CXX_COMPILER_ID:MSVC>:/MANIFEST:NO>)
    endif()
endfunction()

# velquin_tests(<layer> SOURCES ... LINKS ...): the program <layer>_tests, its cases labelled <layer>.
function(velquin_tests layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${layer}_tests ${arg_SOURCES})
    target_link_libraries(${layer}_tests PRIVATE velquin::test_main ${arg_LINKS})
    gtest_discover_tests(${layer}_tests
        TEST_PREFIX ${layer}.
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS ${layer} TIMEOUT 300)
endfunction()

# velquin_benchmark(<layer> SOURCES ... LINKS ...): the program bench/<layer>_bench.
function(velquin_benchmark layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${layer}_bench ${arg_SOURCES})
    target_link_libraries(${layer}_bench PRIVATE velquin::bench_main ${arg_LINKS})
    set_target_properties(${layer}_bench PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    add_dependencies(benchmarks ${layer}_bench)
endfunction()
