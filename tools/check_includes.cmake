# SPDX-License-Identifier: GPL-3.0-or-later
# Holds every folder of the program to the headers of the libraries it links:
#   cmake -DROOT=<source tree> -P check_includes.cmake
# Prints each offending file, line and include, and fails if there is any.
#
#   toolkit/pixels.h, pixel_drawing.cpp   toolkit/pixels.h only
#   toolkit/pointer_rules.*               toolkit/pointer_rules.h only
#   toolkit/win32/                        toolkit/win32/, toolkit.h, pixels.h,
#                                         pointer_rules.h, and the Windows API
#   toolkit/qt/                           toolkit/qt/, toolkit.h, pixels.h,
#                                         pointer_rules.h, event_queue.h, and Qt
#   toolkit/web/panel/                    toolkit/web/panel/, cli/, model/, number text,
#                                         and emscripten (the panel's module over diplexer-cli)
#   toolkit/web/                          toolkit/web/, toolkit.h, pixels.h,
#                                         pointer_rules.h, event_queue.h, and emscripten
#   toolkit/ (the rest: toolkit.h)        toolkit/
#   app/number_text.*, decimal_conversion*  app/number_text.h, decimal_conversion.h,
#                                         and fmt and fast_float, which no other file includes
#   app/control_numbers.h                 nothing of the program
#   model/                                model/, number text, control numbers
#   display/                              display/, model/, number text, control numbers,
#                                         toolkit/toolkit.h and toolkit/pixels.h
#   app/ (the rest)                       app/, model/, display/, toolkit/toolkit.h, pixels.h
#   cli/                                  cli/, model/, number text, control numbers,
#                                         display/plot_scale.h (no toolkit, no Qt)
# Qt headers only in the Qt toolkit's own files, the Windows API's only in the
# Windows toolkit's and in diplexer-cli's console text (cli/windows_console.cpp:
# its command line and console in UTF-16), emscripten's only in the web
# toolkit's; no include climbs out with "../".
if(NOT DEFINED ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_includes.cmake")
endif()

set(number_text "app/number_text\\.h|app/decimal_conversion\\.h")
set(shared_text "${number_text}|app/control_numbers\\.h")
set(toolkit_api "toolkit/toolkit\\.h|toolkit/pixels\\.h")

function(allowed_includes file result)
    if(file MATCHES "^toolkit/(pixels\\.h|pixel_drawing\\.cpp)$")
        set(pattern "toolkit/pixels\\.h")
    elseif(file MATCHES "^toolkit/event_queue\\.(h|cpp)$")
        set(pattern "toolkit/event_queue\\.h|${toolkit_api}")
    elseif(file MATCHES "^toolkit/pointer_rules\\.(h|cpp)$")
        set(pattern "toolkit/pointer_rules\\.h")
    elseif(file MATCHES "^toolkit/win32/")
        set(pattern "toolkit/win32/[a-z0-9_]+\\.h|${toolkit_api}|toolkit/pointer_rules\\.h|toolkit/event_queue\\.h")
    elseif(file MATCHES "^toolkit/web/panel/")
        set(pattern "toolkit/web/panel/[a-z_]+\\.h|cli/[a-z_]+\\.h|model/[a-z_]+\\.h|${number_text}")
    elseif(file MATCHES "^toolkit/web/")
        set(pattern "toolkit/web/[a-z0-9_]+\\.h|${toolkit_api}|toolkit/pointer_rules\\.h|toolkit/event_queue\\.h")
    elseif(file MATCHES "^toolkit/qt/")
        set(pattern "toolkit/qt/[a-z0-9_]+\\.h|${toolkit_api}|toolkit/pointer_rules\\.h|toolkit/event_queue\\.h")
    elseif(file MATCHES "^toolkit/")
        set(pattern "toolkit/[a-z_]+\\.h")
    elseif(file MATCHES "^app/(number_text|decimal_conversion)")
        set(pattern "${number_text}")
    elseif(file MATCHES "^app/control_numbers\\.h$")
        set(pattern "")
    elseif(file MATCHES "^model/")
        set(pattern "model/[a-z_]+\\.h|${shared_text}")
    elseif(file MATCHES "^cli/")
        set(pattern "cli/[a-z_]+\\.h|model/[a-z_]+\\.h|display/plot_scale\\.h|${shared_text}")
    elseif(file MATCHES "^display/")
        set(pattern "display/[a-z_]+\\.h|model/[a-z_]+\\.h|${shared_text}|${toolkit_api}")
    else()  # app/
        set(pattern "app/[a-z_]+\\.h|model/[a-z_]+\\.h|display/[a-z_]+\\.h|${toolkit_api}")
    endif()
    set(${result} "${pattern}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/model/*.h ${ROOT}/model/*.cpp
     ${ROOT}/display/*.h ${ROOT}/display/*.cpp ${ROOT}/toolkit/*.h ${ROOT}/toolkit/*.cpp
     ${ROOT}/cli/*.h ${ROOT}/cli/*.cpp)
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no sources under ${ROOT}")
endif()

set(offences 0)
foreach(file IN LISTS sources)
    allowed_includes(${file} pattern)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    set(qt_allowed FALSE)
    if(file MATCHES "^toolkit/qt/")
        set(qt_allowed TRUE)
    endif()
    set(windows_allowed FALSE)
    if(file MATCHES "^toolkit/win32/" OR file STREQUAL "cli/windows_console.cpp")
        set(windows_allowed TRUE)
    endif()
    set(browser_allowed FALSE)
    if(file MATCHES "^toolkit/web/")
        set(browser_allowed TRUE)
    endif()
    set(conversion_allowed FALSE)
    if(file MATCHES "^app/decimal_conversion_")
        set(conversion_allowed TRUE)
    endif()
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" included "${line}")
        string(REGEX REPLACE "[ \t]*//.*$" "" included "${included}")
        string(STRIP "${included}" included)
        set(bad "")
        if(included MATCHES "\\.\\./")
            set(bad "climbs out of its folder")
        elseif(included MATCHES "^<(Qt[A-Za-z]*/|Q[A-Z]|q[a-z_]*\\.h>)")
            if(NOT qt_allowed)
                set(bad "is a Qt header, which only the toolkit may include")
            endif()
        elseif(included MATCHES "^<(windows|windowsx|commctrl|oleacc|objbase|initguid|winuser|wingdi)\\.h>$")
            if(NOT windows_allowed)
                set(bad "is a Windows API header, which only the Windows toolkit may include")
            endif()
        elseif(included MATCHES "^<emscripten[/.]")
            if(NOT browser_allowed)
                set(bad "is an emscripten header, which only the web toolkit may include")
            endif()
        elseif(included MATCHES "^<(fmt|fast_float)/")
            if(NOT conversion_allowed)
                set(bad "is a decimal conversion header, which only the number text may include")
            endif()
        elseif(included MATCHES "^\"(.*)\"$")
            set(header "${CMAKE_MATCH_1}")
            if(pattern STREQUAL "" OR NOT header MATCHES "^(${pattern})$")
                set(bad "is not a header of a library this folder links")
            endif()
        endif()
        if(bad)
            message("${file}: #include ${included} ${bad}")
            math(EXPR offences "${offences} + 1")
        endif()
    endforeach()
endforeach()

if(offences GREATER 0)
    message(FATAL_ERROR "${offences} include(s) cross a library boundary")
endif()
message("${count} files include only what their libraries link")
