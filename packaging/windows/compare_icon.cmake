# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the Windows icon afresh and compares it with the committed copy:
#   cmake -DDRAW_ICON=draw_icon -DCOMMITTED=diplexer.ico -DWORK=dir -P compare_icon.cmake
execute_process(COMMAND ${DRAW_ICON} org.example.diplexer ${WORK} ${WORK}/diplexer.ico
                RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "draw_icon failed: ${drawn}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/diplexer.ico ${COMMITTED}
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what draw_icon draws: copy ${WORK}/diplexer.ico there")
endif()
message("the Windows icon is the one draw_icon draws")
