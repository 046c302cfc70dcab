# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the icon afresh and compares the page's committed copies with it:
#   cmake -DDRAW_ICON=draw_icon -DPAGE=toolkit/web/page -DWORK=dir -P compare_icons.cmake
execute_process(COMMAND ${DRAW_ICON} org.example.diplexer ${WORK} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "draw_icon failed: ${drawn}")
endif()
foreach(pair "scalable/apps/org.example.diplexer.svg=icon.svg"
             "256x256/apps/org.example.diplexer.png=icon-256.png")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 drawn_file)
    list(GET pair 1 page_file)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${drawn_file}
                            ${PAGE}/${page_file}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        message(FATAL_ERROR "${PAGE}/${page_file} is not what draw_icon draws: copy "
                            "${WORK}/${drawn_file} there")
    endif()
endforeach()
message("the page's icons are the ones draw_icon draws")
