# The version that names a build: the project's version with the number of commits behind it
# where the tree is a git checkout ("1.0.0.231"), so that builds of different commits differ and
# builds of one commit are the same; the project's version as the tree writes it elsewhere (a
# source package made from a tarball, "1.0.0"). Sets LESOMER_BUILD_NUMBER (0 without git),
# LESOMER_VERSION, and LESOMER_VERSION_FOUR, its four numbers as Windows' version fields take them.
set(LESOMER_BUILD_NUMBER 0)
set(LESOMER_VERSION ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-list --count HEAD
                    OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commits MATCHES "^[0-9]+$")
        set(LESOMER_BUILD_NUMBER ${commits})
        set(LESOMER_VERSION ${PROJECT_VERSION}.${commits})
        # Configured again when a commit is made or checked out.
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --git-dir
                        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(git_dir ${git_dir} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        if(EXISTS ${git_dir}/logs/HEAD)
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                         ${git_dir}/logs/HEAD)
        endif()
    endif()
endif()
set(LESOMER_VERSION_FOUR
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${LESOMER_BUILD_NUMBER})
