file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS src/*.h src/*.cpp)
add_custom_command(OUTPUT includes-checked
                   COMMAND ${CMAKE_SOURCE_DIR}/cmake/check-includes ${CMAKE_SOURCE_DIR}/src
                   COMMAND ${CMAKE_COMMAND} -E touch includes-checked
                   DEPENDS ${layered_files} cmake/check-includes
                   COMMENT "Checking the direction of includes")
add_custom_target(check-includes DEPENDS includes-checked)

# ruvo_library(NAME FOLDER [ON LIBRARY...]): every source under FOLDER but its Main.cpp, as the target ruvo_NAME.
function(ruvo_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 stands "" "" "ON")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    list(TRANSFORM stands_ON PREPEND ruvo_)
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(ruvo_${name} STATIC ${sources})
    target_link_libraries(ruvo_${name} PUBLIC ${stands_ON})
    add_dependencies(ruvo_${name} check-includes)
endfunction()

# ruvo_program(NAME FOLDER LIBRARY): FOLDER's Main.cpp, linked to ruvo_LIBRARY.
function(ruvo_program name folder library)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/Main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ruvo_${library})
    endif()
endfunction()
